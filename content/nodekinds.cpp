#include "content/nodekinds.h"

#include "content/assignaction.h"
#include "content/audioaction.h"
#include "content/cursoraction.h"
#include "content/internetaction.h"
#include "content/objectevent.h"
#include "content/objectevents.h"
#include "content/objecteventsbase.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "content/outputaction.h"
#include "content/pauseaction.h"
#include "content/readaction.h"
#include "content/scriptaction.h"
#include "content/timeraction.h"

#include <vector>

namespace tickora {

namespace {

template<class Kind> std::unique_ptr<Node> Make(Document *document, Node *parent)
{
    return std::make_unique<Kind>(document, parent);
}

// The actions stand in the order the Actions dialog offers them in.
const std::vector<NodeKind> &Table()
{
    static const std::vector<NodeKind> table = {
        {KindAudio, "Audio", 10300, ViewClass::AudioActionPage, true, Make<AudioAction>},
        {KindCursor, "Cursor", 10302, ViewClass::CursorActionPage, true, Make<CursorAction>},
        {KindOutput, "Output", 10303, ViewClass::OutputActionPage, true, Make<OutputAction>},
        {KindInternet, "Internet", 10304, ViewClass::InternetActionPage, true,
         Make<InternetAction>},
        {KindPause, "Pause", 10305, ViewClass::PauseActionPage, true, Make<PauseAction>},
        {KindRead, "Read", 10306, ViewClass::ReadActionPage, true, Make<ReadAction>},
        {KindTimer, "Timer", 10307, ViewClass::TimerActionPage, true, Make<TimerAction>},
        {KindScript, "Script", 10308, ViewClass::ScriptActionPage, true, Make<ScriptAction>},
        {KindAssign, "Assign", 10309, ViewClass::AssignActionPage, true, Make<AssignAction>},
        {KindEvent, "Event", 10301, ViewClass::None, false,
         [](Document *document, Node *parent) -> std::unique_ptr<Node> {
             return std::make_unique<ObjectEvent>(document, parent, "Event");
         }},
        {KindEventList, "Events", 10301, ViewClass::None, false,
         [](Document *document, Node *parent) -> std::unique_ptr<Node> {
             return std::make_unique<ObjectEventsBase>(document, parent, "Events");
         }},
        {KindProject, "Project", 311, ViewClass::ProjectTabs, false, Make<ObjectProject>},
        {KindHeadline, "Headline", 302, ViewClass::HeadlineTabs, false, Make<ObjectHeadline>},
        {KindProjectEvents, "Events", 10301, ViewClass::None, false, Make<ObjectEvents>},
    };
    return table;
}

// Registered while the program starts, before any document or the Actions dialog asks.
const bool registeredAtStart = (RegisterContentKinds(), true);

} // namespace

void RegisterContentKinds()
{
    static const bool done = [] {
        for (const NodeKind &kind : Table())
            NodeKindRegistry::Global().Add(kind);
        return true;
    }();
    (void)done;
}

const NodeKind &ContentKind(std::int32_t code)
{
    for (const NodeKind &kind : Table()) {
        if (kind.code == code)
            return kind;
    }
    static const NodeKind none;
    return none;
}

} // namespace tickora
