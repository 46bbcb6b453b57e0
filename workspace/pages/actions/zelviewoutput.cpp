/*
 * Builds the Output action's page from a radio pair for the destination, a text field, and a menu
 * button whose menu inserts into that field. The button is set up after Build, through the widgets
 * Control returns.
 */
#include "workspace/pages/actions/zelviewoutput.h"

#include "content/zelactionoutput.h"
#include "resources/ids/outputactionpageids.h"
#include "workspace/pages/headline/dynamicmenu.h"

#include <QLineEdit>
#include <QToolButton>

namespace tickora {

ZelViewOutput::ZelViewOutput(const PageContext &context, QWidget *parent)
    : ZelView(context, kOutputActionPage, parent)
{
    Add({0, ControlKind::Label, "Output to:"});
    // The destination is the position of the checked button: 0 for the status line, 1 for the
    // console.
    Add(PageControl{kOutputActionStatus, ControlKind::Radio}
            .Radios({kOutputActionStatus, kOutputActionConsole},
                    {"&Status Line", "&Console (Debug)"})
            .Bind(Field(&ZelActionOutput::destination)));
    Add({0, ControlKind::Label, "&Text:"});
    Add(PageControl{kOutputActionText, ControlKind::Edit}.Bind(Field(&ZelActionOutput::text)));
    Add({kOutputActionDynamic, ControlKind::MenuButton, "&Dynamic"});
    Build();
    // A fixed size keeps the button from growing with its cell.
    Control(kOutputActionDynamic)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // These casts hold only if the Edit kind makes a QLineEdit and the MenuButton kind makes a
    // QToolButton.
    auto *text = static_cast<QLineEdit *>(Control(kOutputActionText));
    static_cast<QToolButton *>(Control(kOutputActionDynamic))
        ->setMenu(CreateDynamicMenu(this, text));
}

} // namespace tickora
