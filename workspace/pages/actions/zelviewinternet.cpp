/*
 * Builds the Internet action's page from a text field for the address and an editable combo for
 * the target frame, both bound to a ZelActionInternet node.
 */
#include "workspace/pages/actions/zelviewinternet.h"

#include "content/zelactioninternet.h"
#include "resources/ids/internetpageids.h"

namespace tickora {

ZelViewInternet::ZelViewInternet(const PageContext &context, QWidget *parent)
    : ZelView(context, kInternetPage, parent)
{
    Add({0, ControlKind::Label, "&URL:"});
    Add(PageControl{kInternetUrl, ControlKind::Edit}.Bind(Field(&ZelActionInternet::url)));
    Add({0, ControlKind::Label, "&Target (Frame):"});
    // Sorted() orders the entries ignoring case, so they show as _blank, _parent, _self, _top.
    Add(PageControl{kInternetTarget, ControlKind::ComboText}
            .Items({"_self", "_parent", "_top", "_blank"})
            .Sorted()
            .Bind(Field(&ZelActionInternet::target)));
    Build();
}

} // namespace tickora
