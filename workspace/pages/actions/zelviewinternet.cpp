#include "workspace/pages/actions/zelviewinternet.h"

#include "content/zelactioninternet.h"

namespace tickora {

ZelViewInternet::ZelViewInternet(const PageContext &context, QWidget *parent)
    : ZelView(context, 11800, parent)
{
    Add({0, ControlKind::Label, "&URL:"});
    Add(PageControl{11802, ControlKind::Edit}.Bind(Field(&ZelActionInternet::url)));
    Add({0, ControlKind::Label, "&Target (Frame):"});
    Add(PageControl{11801, ControlKind::ComboText}
            .Items({"_self", "_parent", "_top", "_blank"})
            .Sorted()
            .Bind(Field(&ZelActionInternet::target)));
    Build();
}

} // namespace tickora
