/*
 * Builds the Read action's page: an edit bound to the file to read and a check box bound to
 * ReadAction::reset.
 */
#include "workspace/pages/actions/readactionpage.h"

#include "content/readaction.h"
#include "resources/ids/readpageids.h"

namespace tickora {

ReadActionPage::ReadActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kReadPage, parent)
{
    Add({0, ControlKind::Label, "F&ile:"});
    Add(PageControl{kReadFile, ControlKind::Edit}.Bind(Field(&ReadAction::file)));
    Add(PageControl{kReadReset, ControlKind::Check, "&Reset"}.Bind(Field(&ReadAction::reset)));
    Build();
}

} // namespace tickora
