/*
 * Builds the Pause action's page: one spin-box integer edit bound to PauseAction::duration,
 * limited to 0 through 10000.
 */
#include "workspace/pages/actions/pauseactionpage.h"

#include "content/pauseaction.h"
#include "resources/ids/pausepageids.h"

namespace tickora {

PauseActionPage::PauseActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kPausePage, parent)
{
    Add({0, ControlKind::Label, "&Duration (ms):"});
    Add(PageControl{kPauseDuration, ControlKind::IntEdit}
            .Bind(Field(&PauseAction::duration))
            .Range(0, 10000)
            .Spin());
    Build();
}

} // namespace tickora
