#include "workspace/pages/actions/zelviewpause.h"

#include "content/zelactionpause.h"

namespace tickora {

ZelViewPause::ZelViewPause(const PageContext &context, QWidget *parent)
    : ZelView(context, 11900, parent)
{
    Add({0, ControlKind::Label, "&Duration (ms):"});
    Add(PageControl{11901, ControlKind::IntEdit}
            .Bind(Field(&ZelActionPause::duration))
            .Range(0, 10000)
            .Spin());
    Build();
}

} // namespace tickora
