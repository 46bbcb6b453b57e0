#pragma once
// PlacementKeeper: where the window shows and how its toolbars and panes lie, kept between
// runs: the placement under "Settings"/"WindowPos", the dock state and the toolbars under
// "Toolbars". A start with nothing saved gets a first size of its own.

#include <Qt>

class QMainWindow;

namespace tickora {

class Application;
class InfoPane;
class ToolbarManager;

class PlacementKeeper
{
public:
    PlacementKeeper(Application &app, QMainWindow &window, InfoPane &info,
                    ToolbarManager &toolbars);

    // The first display: the saved placement and state, or the first start's size.
    void ShowFirstTime(Qt::WindowState requested);
    void Save();
    void RestoreLayout();
    // No placement was saved: the window was given its first size, its panes theirs follow.
    bool FirstStart() const { return firstStart; }

private:
    void ShowFirstStart(Qt::WindowState requested);

    Application &app;
    QMainWindow &window;
    InfoPane &info;
    ToolbarManager &toolbars;
    bool firstStart = false;
};

} // namespace tickora
