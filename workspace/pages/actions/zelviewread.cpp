/*
 * Builds the Read action's page from a text field bound to the file member and a check box bound
 * to reset, which the check adapter stores as 1 or 0.
 */
#include "workspace/pages/actions/zelviewread.h"

#include "content/zelactionread.h"
#include "resources/ids/readpageids.h"

namespace tickora {

ZelViewRead::ZelViewRead(const PageContext &context, QWidget *parent)
    : ZelView(context, kReadPage, parent)
{
    Add({0, ControlKind::Label, "&File:"});
    Add(PageControl{kReadFile, ControlKind::Edit}.Bind(Field(&ZelActionRead::file)));
    Add(PageControl{kReadReset, ControlKind::Check, "&Reset"}.Bind(Field(&ZelActionRead::reset)));
    Build();
}

} // namespace tickora
