/*
 * Builds the Output action's page: a radio pair bound to the destination, an edit bound to the
 * text, and a menu button. The menu is attached after Build, once the controls exist, and is tied
 * to the text edit.
 */
#include "workspace/pages/actions/outputactionpage.h"

#include "content/outputaction.h"
#include "resources/ids/outputactionpageids.h"
#include "workspace/pages/headline/dynamicmenu.h"

#include <QLineEdit>
#include <QToolButton>

namespace tickora {

OutputActionPage::OutputActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kOutputActionPage, parent)
{
    Add({0, ControlKind::Label, "Output to:"});
    Add(PageControl{kOutputActionStatus, ControlKind::Radio}
            .Radios({kOutputActionStatus, kOutputActionConsole},
                    {"&Status Line", "&Console (Debug)"})
            .Bind(Field(&OutputAction::destination)));
    Add({0, ControlKind::Label, "&Text:"});
    Add(PageControl{kOutputActionText, ControlKind::Edit}.Bind(Field(&OutputAction::text)));
    Add({kOutputActionDynamic, ControlKind::MenuButton, "&Dynamic"});
    Build();
    Control(kOutputActionDynamic)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The cast relies on an Edit control being a QLineEdit. CreateDynamicMenu receives it as the
    // edit the menu serves.
    auto *text = static_cast<QLineEdit *>(Control(kOutputActionText));
    static_cast<QToolButton *>(Control(kOutputActionDynamic))
        ->setMenu(CreateDynamicMenu(this, text));
}

} // namespace tickora
