#pragma once
// OptionsFlows: the View menu's Toolbars dialog and Options sheet, and what they chose made
// the window's: the toolbars' contents and options, and the default places of toolbars and
// panes when asked to reset them.

#include <QByteArray>

namespace tickora {

class MainWindow;
class ToolbarManager;
struct ToolbarLayout;

class OptionsFlows
{
public:
    OptionsFlows(MainWindow &window, ToolbarManager &toolbars);

    // The layout of toolbars and panes as the window was first made, for Reset.
    void KeepDefaultLayout();
    void RunToolbarDialog();
    // The Options sheet, starting on tab `page`.
    void RunOptions(int page);
    void ApplyToolbars(const ToolbarLayout &layout);
    // The default toolbars in their default places; the toolbars the user made stay.
    void ResetToolbars();

private:
    MainWindow &window;
    ToolbarManager &toolbars;
    QByteArray defaultLayout;
};

} // namespace tickora
