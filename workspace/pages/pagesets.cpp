/*
 * Ties each node kind that has properties to the widget the properties pane shows for it.
 * RegisterPageSets makes eleven registrations: two tab views, for the project and headline kinds,
 * and nine single action pages. Each goes through one generic helper that hands the pane a factory
 * for that kind code.
 */
#include "workspace/pages/pagesets.h"

#include "content/nodekinds.h"
#include "core/node.h"
#include "core/nodekindregistry.h"
#include "workspace/pages/actions/assignactionpage.h"
#include "workspace/pages/actions/audioactionpage.h"
#include "workspace/pages/actions/cursoractionpage.h"
#include "workspace/pages/actions/internetactionpage.h"
#include "workspace/pages/actions/outputactionpage.h"
#include "workspace/pages/actions/pauseactionpage.h"
#include "workspace/pages/actions/readactionpage.h"
#include "workspace/pages/actions/scriptactionpage.h"
#include "workspace/pages/actions/timeractionpage.h"
#include "workspace/pages/headline/headlinetabs.h"
#include "workspace/pages/project/projecttabs.h"
#include "workspace/pages/propertiespane.h"

namespace tickora {

namespace {
// The factory lambda captures nothing, so each call builds a new Pages from the context it is
// given. Pages must be constructible from a PageContext.
template<class Pages> void Register(std::int32_t kindCode)
{
    PropertiesPane::RegisterPages(
        kindCode, [](const PageContext &ctx) -> QWidget * { return new Pages(ctx); });
}
} // namespace

void RegisterPageSets()
{
    Register<ProjectTabs>(KindProject);
    Register<HeadlineTabs>(KindHeadline);
    Register<AssignActionPage>(KindAssign);
    Register<ScriptActionPage>(KindScript);
    Register<TimerActionPage>(KindTimer);
    Register<ReadActionPage>(KindRead);
    Register<PauseActionPage>(KindPause);
    Register<InternetActionPage>(KindInternet);
    Register<OutputActionPage>(KindOutput);
    Register<CursorActionPage>(KindCursor);
    Register<AudioActionPage>(KindAudio);
}

} // namespace tickora
