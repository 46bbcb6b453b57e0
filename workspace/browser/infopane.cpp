#include "workspace/browser/infopane.h"

#include "qtplatform/textcodec.h"
#include "resources/ids/windowids.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>

// Exported by Qt GUI without a public header; the browser engine declares and calls it the same
// way when it is started after the application object.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace tickora {

InfoPane::InfoPane(int pictureNumber, bool wantBrowser, QWidget *parent)
    : QDockWidget(QStringLiteral("Info/Preview"), parent), pictureNumber(pictureNumber)
{
    setObjectName(QString::number(kInfoWindow));
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(holder);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setAutoFillBackground(true);
    picture->setBackgroundRole(QPalette::Button);
    if (pictureNumber >= 0) {
        const QPixmap pixmap(QStringLiteral(":/bitmaps/%1.svg").arg(pictureNumber));
        if (!pixmap.isNull())
            picture->setPixmap(pixmap);
    }
    layout->addWidget(picture);
    setWidget(holder);
    // The browser module is loaded when the first page is shown; its presence is what decides
    // whether this window has a browser.
    browserAvailable = wantBrowser && QLibrary::isLibrary(ModulePath())
        && QFileInfo::exists(ModulePath());
}

#ifndef TICKORA_LIBDIR_FROM_BIN
#define TICKORA_LIBDIR_FROM_BIN "../lib/tickora"
#endif

namespace {
QString &ModulePathOverride()
{
    static QString path;
    return path;
}

QOpenGLContext *shareContext = nullptr;

void DeleteShareContext()
{
    if (QOpenGLContext::globalShareContext() == shareContext)
        qt_gl_set_global_share_context(nullptr);
    delete shareContext;
    shareContext = nullptr;
}

// The browser engine draws through a GL context shared with the windows'. Qt makes that
// context inside the application object's constructor when asked to beforehand, where loading
// the GL driver costs tens of milliseconds before the window is first seen; made here, just
// before the engine's libraries are loaded (they check for it then), it is paid when the browser
// is first needed. As where Qt makes it, the context is kept even where the platform has no GL
// (the engine then draws without one).
void EnsureShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    shareContext = new QOpenGLContext;
    shareContext->create();
    // Runs before the application object is gone, after the engine's own clean-up (added later).
    qAddPostRoutine(DeleteShareContext);
    qt_gl_set_global_share_context(shareContext);
}
} // namespace

void InfoPane::SetModulePath(const QString &path)
{
    ModulePathOverride() = path;
}

QString InfoPane::ModulePath()
{
    if (!ModulePathOverride().isEmpty())
        return ModulePathOverride();
    // Beside the program in a build tree; in <prefix>/lib/tickora when installed.
    const QString folder = QCoreApplication::applicationDirPath();
    QString beside = folder + QStringLiteral("/tickora_browser.so");
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(folder + QLatin1Char('/') + QStringLiteral(TICKORA_LIBDIR_FROM_BIN)
                           + QStringLiteral("/tickora_browser.so"));
}

void InfoPane::EnsureBrowser()
{
    if (browser || !browserAvailable)
        return;
    EnsureShareContext();
    QLibrary module(ModulePath());
    auto create = reinterpret_cast<QWidget *(*)(QWidget *)>(
        module.resolve("tickora_browser_create"));
    load = reinterpret_cast<void (*)(QWidget *, const QUrl *)>(
        module.resolve("tickora_browser_load"));
    back = reinterpret_cast<void (*)(QWidget *)>(module.resolve("tickora_browser_back"));
    reload = reinterpret_cast<void (*)(QWidget *, const QUrl *)>(
        module.resolve("tickora_browser_reload"));
    browser = create && load && back ? create(widget()) : nullptr;
    if (!browser) {
        // As without the component: no message, the picture stays and the pane goes away.
        browserAvailable = false;
        hide();
        return;
    }
    browser->setObjectName(QString::number(kInfoBrowser));
    widget()->layout()->addWidget(browser);
    if (QWidget *picture = widget()->findChild<QWidget *>(QStringLiteral("picture")))
        picture->hide();
}

void InfoPane::StartBrowser()
{
    if (!held)
        return;
    held = false;
    if (!lastAddress.empty())
        Navigate(lastAddress);
}

void InfoPane::Navigate(const std::string &address)
{
    lastAddress = address;
    if (!browserAvailable || held)
        return;
    EnsureBrowser();
    if (!browser)
        return;
    const QUrl url = UrlOf(address);
    load(browser, &url);
}

QUrl InfoPane::UrlOf(const std::string &address)
{
    const QString text = ToQString(address);
    QUrl url = text.contains(QLatin1String("://")) ? QUrl(text) : QUrl();
    if (url.isEmpty()) {
        // A file path, possibly with "#anchor".
        const int hash = text.lastIndexOf(QLatin1Char('#'));
        const QString path = hash >= 0 && !QFileInfo::exists(text) ? text.left(hash) : text;
        url = QUrl::fromLocalFile(path);
        if (path.size() != text.size())
            url.setFragment(text.mid(path.size() + 1));
    }
    return url;
}

void InfoPane::GoBack()
{
    if (browser)
        back(browser);
}

void InfoPane::Reload()
{
    if (!browser || held)
        return;
    if (reload) {
        const QUrl url = UrlOf(lastAddress);
        reload(browser, &url);
    } else {
        Navigate(lastAddress);
    }
}

} // namespace tickora
