#include "workspace/pages/actions/zelviewread.h"

#include "content/zelactionread.h"

namespace tickora {

ZelViewRead::ZelViewRead(const PageContext &context, QWidget *parent)
    : ZelView(context, 12000, parent)
{
    Add({0, ControlKind::Label, "&File:"});
    Add(PageControl{12001, ControlKind::Edit}.Bind(Field(&ZelActionRead::file)));
    Add(PageControl{12002, ControlKind::Check, "&Reset"}.Bind(Field(&ZelActionRead::reset)));
    Build();
}

} // namespace tickora
