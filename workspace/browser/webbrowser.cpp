// The embedded web browser, kept in a module of its own that the Info/Preview window loads when
// it first shows a page: the browser engine's libraries are large, and loading them at start-up
// would hold back the first sight of the main window.
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QUrl>
#include <QWebEngineView>

// The browser engine draws through a context shared with the application's. Qt makes that
// context at start-up when asked to; made here instead, its cost is paid only when the
// browser is first needed.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {
void EnsureShareContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    if (context->create())
        qt_gl_set_global_share_context(context);
    else
        delete context;
}
} // namespace

extern "C" {

Q_DECL_EXPORT QWidget *tickora_browser_create(QWidget *parent)
{
    EnsureShareContext();
    if (!qt_gl_global_share_context())
        return nullptr;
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
