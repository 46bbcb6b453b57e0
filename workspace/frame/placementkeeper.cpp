#include "workspace/frame/placementkeeper.h"

#include "content/application.h"
#include "core/settingsstore.h"
#include "workspace/browser/infopane.h"
#include "workspace/frame/toolbarmanager.h"

#include <QMainWindow>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace tickora {

namespace {

// The window state a saved show command stands for.
Qt::WindowState StateOfShowCommand(unsigned showCmd)
{
    if (showCmd == 2 || showCmd == 6 || showCmd == 7)
        return Qt::WindowMinimized;
    if (showCmd == 3)
        return Qt::WindowMaximized;
    return Qt::WindowNoState;
}

} // namespace

PlacementKeeper::PlacementKeeper(Application &app, QMainWindow &window, InfoPane &info,
                                 ToolbarManager &toolbars)
    : app(app), window(window), info(info), toolbars(toolbars)
{
}

void PlacementKeeper::ShowFirstStart(Qt::WindowState requested)
{
    // Most of the screen, centred, the Info/Preview pane wide enough for a ticker of a usual
    // banner's width, and (once it shows a page) the Properties pane tall enough for it.
    if (QScreen *screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, area.size() * 4 / 5, area));
    }
    firstStart = true;
    window.setWindowState(requested);
    window.show();
    constexpr int kTickerRoom = 540; // a 468-pixel banner, the page's margins, a scroll bar
    window.resizeDocks({&info}, {std::min(kTickerRoom, window.width() / 2)}, Qt::Horizontal);
}

void PlacementKeeper::ShowFirstTime(Qt::WindowState requested)
{
    const std::optional<WindowPlacement> saved = app.ReadWindowPlacement();
    if (!saved) {
        ShowFirstStart(requested);
        return;
    }
    const WindowPlacement &p = *saved;
    const int width = p.right - p.left, height = p.bottom - p.top;
    // A placement that no screen could show is ignored rather than trusted.
    if (width > 0 && height > 0 && width <= 32767 && height <= 32767)
        window.setGeometry(p.left, p.top, width, height);
    const Qt::WindowState state = requested == Qt::WindowNoState ? StateOfShowCommand(p.showCmd)
                                                                 : requested;
    // The normal rectangle is set first and the window manager then maximizes or minimizes
    // the window itself: so the state is its own (its maximize button restores) and restoring
    // gives back the saved normal placement rather than the screen's size.
    if (state == Qt::WindowMaximized)
        window.showMaximized();
    else if (state == Qt::WindowMinimized)
        window.showMinimized();
    else
        window.showNormal();
}

void PlacementKeeper::Save()
{
    WindowPlacement p;
    p.flags = window.isMaximized() ? 2u : 0u;
    p.showCmd = window.isMaximized() ? 3u : window.isMinimized() ? 2u : 1u;
    p.minX = p.minY = p.maxX = p.maxY = -1;
    QRect r = window.normalGeometry();
    if (!r.isValid())
        r = window.geometry();
    p.left = r.left();
    p.top = r.top();
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    app.WriteWindowPlacement(p);

    SettingsStore &settings = app.Settings();
    settings.SetString("Toolbars", "State", window.saveState().toBase64().toStdString());
    toolbars.Save(settings);
}

void PlacementKeeper::RestoreLayout()
{
    SettingsStore &settings = app.Settings();
    // The toolbars the user made exist before the saved state places them.
    toolbars.Restore(settings);
    if (auto state = settings.GetString("Toolbars", "State")) {
        // restoreState checks the stream and leaves the layout alone when it is damaged.
        window.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*state)));
    }
}

} // namespace tickora
