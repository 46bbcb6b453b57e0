#pragma once
// CommandsPage: the Options sheet's "Commands" tab. The commands are offered in the groups of
// the default toolbars ("Edit", "Project"); a click on a button describes it, and dragging it
// onto a toolbar's button list (or "Add") puts it on that toolbar. "Remove" takes the selected
// button off a toolbar, and the list's order, changed by dragging within it, is the toolbar's.

#include "workspace/frame/toolbarlayout.h"

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tickora {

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

private:
    friend class ToolbarButtonList;
    void InsertButton(int id, int row);
    void TakeOrder();
    void FillToolbarList();
    ToolbarSpec *CurrentBar();

    ToolbarLayout &layout;
    std::function<QAction *(int)> actionFor;
    QListWidget *categories;
    QListWidget *buttons;
    QLabel *description;
    QComboBox *toolbar;
    ToolbarButtonList *toolbarButtons;
    QPushButton *add;
    QPushButton *remove;
};

} // namespace tickora
