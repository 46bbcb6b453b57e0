/*
 * Defines the product's node kinds as one table whose rows give the kind code, default name,
 * bitmap id, capabilities, whether the Actions dialog offers the kind, and a factory.
 * RegisterContentKinds adds the table's rows to the global registry only once, and a
 * namespace-scope initializer calls it while the program starts. ContentKind looks a code up in
 * the same table.
 */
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

// Factory for the kinds whose constructor takes only the document and the parent.
template<class Kind> std::unique_ptr<Node> Make(Document *document, Node *parent)
{
    return std::make_unique<Kind>(document, parent);
}

// Capabilities: canDelete, canDuplicate, canNew, canMove, canDeleteLast, newMakesChild,
// groupedByType, newMakesSibling.
const NodeCapabilities actionCaps{1, 1, 1, 1, 1, 0, 0, 1};
// Events only allow new items, created as their children and grouped by type; they cannot be
// deleted, duplicated or moved.
const NodeCapabilities eventCaps{0, 0, 1, 0, 0, 1, 1, 0};
// An events list allows none of the editing operations; only grouping by type is set.
const NodeCapabilities eventListCaps{0, 0, 0, 0, 0, 0, 1, 0};
const NodeCapabilities projectCaps{0, 0, 1, 0, 0, 1, 1, 0};
// Headlines can be deleted, duplicated, created and moved like actions, but canDeleteLast is off
// and a new headline is not made a sibling.
const NodeCapabilities headlineCaps{1, 1, 1, 1, 0, 0, 1, 0};

// The actions stand in the order the Actions dialog offers them in.
const std::vector<NodeKind> &Table()
{
    // Event and the generic Events list use lambdas because their constructors also take the
    // default name. Two rows are named "Events", and only KindProjectEvents builds ObjectEvents.
    static const std::vector<NodeKind> table = {
        {KindAudio, "Audio", 10300, actionCaps, true, Make<AudioAction>},
        {KindCursor, "Cursor", 10302, actionCaps, true, Make<CursorAction>},
        {KindOutput, "Output", 10303, actionCaps, true, Make<OutputAction>},
        {KindInternet, "Internet", 10304, actionCaps, true, Make<InternetAction>},
        {KindPause, "Pause", 10305, actionCaps, true, Make<PauseAction>},
        {KindRead, "Read", 10306, actionCaps, true, Make<ReadAction>},
        {KindTimer, "Timer", 10307, actionCaps, true, Make<TimerAction>},
        {KindScript, "Script", 10308, actionCaps, true, Make<ScriptAction>},
        {KindAssign, "Assign", 10309, actionCaps, true, Make<AssignAction>},
        {KindEvent, "Event", 10301, eventCaps, false,
         [](Document *document, Node *parent) -> std::unique_ptr<Node> {
             return std::make_unique<ObjectEvent>(document, parent, "Event");
         }},
        {KindEventList, "Events", 10301, eventListCaps, false,
         [](Document *document, Node *parent) -> std::unique_ptr<Node> {
             return std::make_unique<ObjectEventsBase>(document, parent, "Events");
         }},
        {KindProject, "Project", 311, projectCaps, false, Make<ObjectProject>},
        {KindHeadline, "Headline", 302, headlineCaps, false, Make<ObjectHeadline>},
        {KindProjectEvents, "Events", 10301, eventListCaps, false, Make<ObjectEvents>},
    };
    return table;
}

// Registered while the program starts, before any document or the Actions dialog asks.
const bool registeredAtStart = (RegisterContentKinds(), true);

} // namespace

void RegisterContentKinds()
{
    // The static guard means the rows are added only on the first call, whether that call comes
    // from start-up or from a later caller.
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
    // An unknown code gets a default-constructed kind held in a function-local static, so the
    // returned reference stays valid.
    static const NodeKind none;
    return none;
}

} // namespace tickora
