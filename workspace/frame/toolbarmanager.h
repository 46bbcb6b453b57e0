#pragma once
// ToolbarManager: the main window's toolbars. It makes the two default toolbars ("Edit" and
// "Project"), the toolbars a user adds, fills them with the commands' buttons, switches large
// buttons, and keeps what QMainWindow::saveState cannot: which toolbars exist and which buttons
// each holds (the section "Toolbars", beside the dock state the frame saves there).

#include "workspace/frame/toolbarlayout.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QToolBar;
class QToolButton;

namespace tickora {

class SettingsStore;

class ToolbarManager : public QObject
{
    Q_OBJECT
public:
    // `actionFor` gives the command's action; `decorate` is called for every button made.
    ToolbarManager(QMainWindow &window, std::function<QAction *(int id)> actionFor,
                   std::function<void(QToolButton *button, int id)> decorate);

    // The two groups offered on the Commands page, the default toolbars' contents.
    static const std::vector<ButtonGroup> &Groups();
    static ToolbarLayout DefaultLayout();
    // The identifier a new toolbar gets, or an empty string when no more can be made.
    static QString FreeName(const ToolbarLayout &layout);
    static constexpr int kMaxUserBars = 16;
    static constexpr int kMaxButtons = 64;

    // Makes the default toolbars; called once while the window is built.
    void CreateDefaultBars();
    QToolBar *Bar(const QString &name) const;
    std::vector<QToolBar *> Bars() const { return bars; }

    ToolbarLayout Layout() const;
    // Makes the window's toolbars what the layout says. New toolbars dock at the top.
    void Apply(const ToolbarLayout &layout);
    // Puts `buttons` on the toolbar `name` (when it exists) and changes nothing else.
    void ShowButtons(const QString &name, const std::vector<int> &buttons);
    void SetLargeButtons(bool large);
    bool LargeButtons() const { return largeButtons; }
    bool showTooltips = true;
    bool coolLook = true;

    // The toolbars, their buttons and the options, under "Toolbars". Restoring comes before
    // the window restores its dock state, so the saved places find every toolbar.
    void Save(SettingsStore &settings) const;
    void Restore(SettingsStore &settings);

private:
    QToolBar *MakeBar(const QString &name, const QString &title);
    // A default toolbar back at the top, "Edit" before "Project", the others left where they are.
    void PutInDefaultPlace(QToolBar *bar);
    void SetButtons(QToolBar *bar, const std::vector<int> &buttons);

    QMainWindow &window;
    std::function<QAction *(int)> actionFor;
    std::function<void(QToolButton *, int)> decorate;
    std::vector<QToolBar *> bars;
    bool largeButtons = true;
};

} // namespace tickora
