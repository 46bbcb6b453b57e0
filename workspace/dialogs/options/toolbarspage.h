#pragma once
// ToolbarsPage: the toolbar list of the toolbar dialog and of the Options sheet's "Toolbars"
// tab: show or hide each toolbar, make a new one ("New..."), rename one made by the user, go
// back to the default toolbars ("Reset"), and the options "Show Tooltips", "Cool Look" and
// "Large Buttons". It edits a ToolbarLayout; its owner hands that to the toolbars on OK.

#include "workspace/frame/toolbarlayout.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tickora {

class ToolbarsPage : public QWidget
{
    Q_OBJECT
public:
    ToolbarsPage(ToolbarLayout &layout, QWidget *parent = nullptr);

    // Layout -> controls, after the layout changed elsewhere (the Commands page).
    void Load();
    // Controls -> layout.
    void Take();

    void NewToolbar();
    void Reset();
    QPushButton *NewButton() const { return newBar; }
    QPushButton *ResetButton() const { return reset; }

Q_SIGNALS:
    // A toolbar was made or the layout reset: other editors of the layout reload.
    void barsChanged();

private:
    void ShowSelectedName();

    ToolbarLayout &layout;
    QListWidget *bars;
    QLineEdit *name;
    QPushButton *newBar;
    QPushButton *reset;
    QCheckBox *tooltips;
    QCheckBox *coolLook;
    QCheckBox *largeButtons;
};

} // namespace tickora
