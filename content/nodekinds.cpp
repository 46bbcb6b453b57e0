#include "content/nodekinds.h"

#include "content/objectevents.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "content/zelactionassign.h"
#include "content/zelactionaudio.h"
#include "content/zelactioncursor.h"
#include "content/zelactioninternet.h"
#include "content/zelactionoutput.h"
#include "content/zelactionpause.h"
#include "content/zelactionread.h"
#include "content/zelactionscript.h"
#include "content/zelactiontimer.h"
#include "content/zelobjectevent.h"
#include "content/zelobjectevents.h"

#include <vector>

namespace tickora {

namespace {

template<class Node> std::unique_ptr<ZelObject> Make(ZelDoc *document, ZelObject *parent)
{
    return std::make_unique<Node>(document, parent);
}

// The actions stand in the order the Actions dialog offers them in.
const std::vector<NodeKind> &Table()
{
    static const std::vector<NodeKind> table = {
        {KindAudio, "Audio", 10300, ViewClass::ZelViewAudio, true, Make<ZelActionAudio>},
        {KindCursor, "Cursor", 10302, ViewClass::ZelViewCursor, true, Make<ZelActionCursor>},
        {KindOutput, "Output", 10303, ViewClass::ZelViewOutput, true, Make<ZelActionOutput>},
        {KindInternet, "Internet", 10304, ViewClass::ZelViewInternet, true,
         Make<ZelActionInternet>},
        {KindPause, "Pause", 10305, ViewClass::ZelViewPause, true, Make<ZelActionPause>},
        {KindRead, "Read", 10306, ViewClass::ZelViewRead, true, Make<ZelActionRead>},
        {KindTimer, "Timer", 10307, ViewClass::ZelViewTimer, true, Make<ZelActionTimer>},
        {KindScript, "Script", 10308, ViewClass::ZelViewScript, true, Make<ZelActionScript>},
        {KindAssign, "Assign", 10309, ViewClass::ZelViewAssign, true, Make<ZelActionAssign>},
        {KindEvent, "Event", 10301, ViewClass::None, false,
         [](ZelDoc *document, ZelObject *parent) -> std::unique_ptr<ZelObject> {
             return std::make_unique<ZelObjectEvent>(document, parent, "Event");
         }},
        {KindEventList, "Events", 10301, ViewClass::None, false,
         [](ZelDoc *document, ZelObject *parent) -> std::unique_ptr<ZelObject> {
             return std::make_unique<ZelObjectEvents>(document, parent, "Events");
         }},
        {KindProject, "Project", 311, ViewClass::TabProject, false, Make<ObjectProject>},
        {KindHeadline, "Headline", 302, ViewClass::TabHeadline, false, Make<ObjectHeadline>},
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
