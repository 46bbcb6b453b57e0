/*
 * Shows a picture from the resources in a dock and, when built with the web engine and asked for
 * one, a browser that is created on the first Navigate and hides the picture. Navigate stores the
 * address even without a browser, loads addresses containing "://" as URLs and other text as a
 * local file path with an optional "#anchor"; GoBack acts only once the browser exists.
 */
#include "workspace/zelwndinfo.h"

#include "workspace/textcodec.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

#ifdef TICKORA_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

namespace tickora {

ZelWndInfo::ZelWndInfo(int pictureNumber, bool wantBrowser, QWidget *parent)
    : QDockWidget(QStringLiteral("Info/Preview"), parent), pictureNumber(pictureNumber)
{
    setObjectName(QStringLiteral("10100"));
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(holder);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setAutoFillBackground(true);
    picture->setBackgroundRole(QPalette::Button);
    // A negative number means no picture, and a missing resource leaves the label empty.
    if (pictureNumber >= 0) {
        const QPixmap pixmap(QStringLiteral(":/bitmaps/%1.svg").arg(pictureNumber));
        if (!pixmap.isNull())
            picture->setPixmap(pixmap);
    }
    layout->addWidget(picture);
    setWidget(holder);
#ifdef TICKORA_HAVE_WEBENGINE
    browserAvailable = wantBrowser;
#else
    (void)wantBrowser;
#endif
}

void ZelWndInfo::EnsureBrowser()
{
#ifdef TICKORA_HAVE_WEBENGINE
    // The view is created at most once and only when a browser was requested.
    if (browser || !browserAvailable)
        return;
    auto *view = new QWebEngineView(widget());
    view->setObjectName(QStringLiteral("11304"));
    widget()->layout()->addWidget(view);
    if (QWidget *picture = widget()->findChild<QWidget *>(QStringLiteral("picture")))
        picture->hide();
    browser = view;
#endif
}

void ZelWndInfo::Navigate(const std::string &address)
{
    // Stored before the availability check, so the address is kept even when no browser can show
    // it.
    lastAddress = address;
    if (!browserAvailable)
        return;
    EnsureBrowser();
#ifdef TICKORA_HAVE_WEBENGINE
    const QString text = ToQString(address);
    QUrl url = text.contains(QLatin1String("://")) ? QUrl(text) : QUrl();
    if (url.isEmpty()) {
        // A file path, possibly with "#anchor".
        const int hash = text.lastIndexOf(QLatin1Char('#'));
        // If the whole text names an existing file, the '#' stays in the path; otherwise
        // "/docs/a.html#top" gives path "/docs/a.html" and fragment "top".
        const QString path = hash >= 0 && !QFileInfo::exists(text) ? text.left(hash) : text;
        url = QUrl::fromLocalFile(path);
        if (path.size() != text.size())
            url.setFragment(text.mid(path.size() + 1));
    }
    static_cast<QWebEngineView *>(browser)->load(url);
#endif
}

void ZelWndInfo::GoBack()
{
#ifdef TICKORA_HAVE_WEBENGINE
    if (browser)
        static_cast<QWebEngineView *>(browser)->back();
#endif
}

} // namespace tickora
