#pragma once
// CommandsPage: the Options sheet's "Commands" tab. The commands are offered in the groups of
// the default toolbars ("Edit", "Project"); a click on a button describes it, and dragging it
// onto one of the window's toolbars, or onto the chosen toolbar's button list (or "Add"), puts it
// on that toolbar. "Remove" takes the selected button off a toolbar, and the list's order,
// changed by dragging within it, is the toolbar's.

#include "workspace/frame/toolbarlayout.h"

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPoint;
class QPushButton;

namespace tickora {

class CommandButtonList;
class ToolbarButtonList;

class CommandsPage : public QWidget
{
    Q_OBJECT
public:
    CommandsPage(ToolbarLayout &layout, std::function<QAction *(int id)> actionFor,
                 QWidget *parent = nullptr);

    // Layout -> controls, after the Toolbars tab made or reset toolbars.
    void Load();

    // The toolbar shown is the one picked in the "Toolbar" box.
    void ShowCategory(int index);
    void SelectToolbar(int index);
    void AddSelected();
    void RemoveSelected();
    void Describe(int id);
    // A command's button let go at `globalPos` (screen coordinates): on a toolbar of the
    // window, before the button it was dropped on, or in the chosen toolbar's button list. False
    // when nothing there takes it.
    bool DropButton(int id, const QPoint &globalPos);

    // Told whenever a toolbar's buttons change here, so the window can show them at once.
    std::function<void(const ToolbarSpec &bar)> barChanged;

private:
    friend class ToolbarButtonList;
    void InsertButton(int id, int row);
    void TakeOrder();
    void FillToolbarList();
    ToolbarSpec *CurrentBar();

    ToolbarLayout &layout;
    std::function<QAction *(int)> actionFor;
    QListWidget *categories;
    CommandButtonList *buttons;
    QLabel *description;
    QComboBox *toolbar;
    ToolbarButtonList *toolbarButtons;
    QPushButton *add;
    QPushButton *remove;
};

} // namespace tickora
