/*
 * Builds the Pause action's page from one spinning integer field, bound to the node's duration in
 * milliseconds and limited to 0 to 10000.
 */
#include "workspace/pages/actions/zelviewpause.h"

#include "content/zelactionpause.h"
#include "resources/ids/pausepageids.h"

namespace tickora {

ZelViewPause::ZelViewPause(const PageContext &context, QWidget *parent)
    : ZelView(context, kPausePage, parent)
{
    Add({0, ControlKind::Label, "&Duration (ms):"});
    Add(PageControl{kPauseDuration, ControlKind::IntEdit}
            .Bind(Field(&ZelActionPause::duration))
            .Range(0, 10000)
            .Spin());
    Build();
}

} // namespace tickora
