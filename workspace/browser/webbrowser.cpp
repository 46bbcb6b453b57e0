// The embedded web browser, kept in a module of its own that the Info/Preview window loads when
// it first shows a page: the browser engine's libraries are large, and loading them at start-up
// would hold back the first sight of the main window.
#include <QUrl>
#include <QWebEngineView>

extern "C" {

Q_DECL_EXPORT QWidget *tickora_browser_create(QWidget *parent)
{
    return new QWebEngineView(parent);
}

Q_DECL_EXPORT void tickora_browser_load(QWidget *browser, const QUrl *url)
{
    if (auto *view = qobject_cast<QWebEngineView *>(browser))
        view->load(*url);
}

// Brings the page at `url` back. Where the view still shows it, a reload, which unlike loading
// the same address again keeps its scroll position; where the page went elsewhere (a link, or
// its own script), a load of it.
Q_DECL_EXPORT void tickora_browser_reload(QWidget *browser, const QUrl *url)
{
    auto *view = qobject_cast<QWebEngineView *>(browser);
    if (!view)
        return;
    if (view->url().matches(*url, QUrl::RemoveFragment))
        view->reload();
    else
        view->load(*url);
}

Q_DECL_EXPORT void tickora_browser_back(QWidget *browser)
{
    if (auto *view = qobject_cast<QWebEngineView *>(browser))
        view->back();
}
}
