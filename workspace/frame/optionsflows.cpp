#include "workspace/frame/optionsflows.h"

#include "workspace/browser/infopane.h"
#include "workspace/dialogs/options/commandspage.h"
#include "workspace/dialogs/options/optionssheet.h"
#include "workspace/dialogs/toolbardialog.h"
#include "workspace/frame/mainwindow.h"
#include "workspace/frame/toolbarmanager.h"
#include "workspace/pagecontext.h"

#include <QTabWidget>
#include <QToolBar>

namespace tickora {

OptionsFlows::OptionsFlows(MainWindow &window, ToolbarManager &toolbars)
    : window(window), toolbars(toolbars)
{
}

void OptionsFlows::KeepDefaultLayout()
{
    defaultLayout = window.saveState();
}

void OptionsFlows::ApplyToolbars(const ToolbarLayout &layout)
{
    toolbars.Apply(layout);
    if (layout.resetPlaces) {
        // The default layout of toolbars and panes, as the window was first made.
        window.restoreState(defaultLayout);
        if (!window.Info()->browserAvailable)
            window.Info()->hide();
        for (const ToolbarSpec &spec : layout.bars)
            if (QToolBar *bar = toolbars.Bar(spec.name))
                bar->setVisible(spec.visible);
    }
    window.UpdateCommandUI();
}

void OptionsFlows::ResetToolbars()
{
    ToolbarLayout layout = ToolbarManager::DefaultLayout();
    // Toolbars the user made stay, as the toolbar dialog's Reset leaves them.
    for (const ToolbarSpec &bar : toolbars.Layout().bars)
        if (!bar.builtIn)
            layout.bars.push_back(bar);
    layout.resetPlaces = true;
    ApplyToolbars(layout);
}

void OptionsFlows::RunToolbarDialog()
{
    ToolbarDialog dialog(window);
    const int result = dialog.exec();
    if (result == ToolbarDialog::Customize)
        RunOptions(0);
}

void OptionsFlows::RunOptions(int page)
{
    const ToolbarLayout before = toolbars.Layout();
    OptionsSheet sheet(
        window.DialogContext(), before, [this](int id) { return window.Action(id); }, &window);
    sheet.Tabs()->setCurrentIndex(page);
    // A button dropped on a toolbar shows there at once; Cancel takes it off again.
    sheet.Commands()->barChanged = [this](const ToolbarSpec &bar) {
        toolbars.ShowButtons(bar.name, bar.buttons);
    };
    if (sheet.exec() == QDialog::Accepted)
        ApplyToolbars(sheet.toolbars);
    else
        toolbars.Apply(before);
}

} // namespace tickora
