/*
 * The events list node and its default children. When inserted with defaults, it adds the eleven
 * standard events, then OnTimer1 to OnTimer9, then whatever AddProductEvents adds. Each is
 * appended at the end, which keeps this order. GetChildBitmap picks a child's bitmap by the same
 * names.
 */
#include "content/objecteventsbase.h"

#include "content/document.h"
#include "content/nodekinds.h"
#include "content/objectevent.h"
#include "core/archive.h"

#include <cstring>

namespace tickora {

namespace {

struct StandardEvent {
    const char *name;
    std::int32_t bitmap;
};

// Created in this order; the timers follow them.
const StandardEvent kStandardEvents[] = {
    {"OnInitialize", 10103},    {"OnStart", 10104},     {"OnStop", 10105},
    {"OnMouseDown", 10106},     {"OnMouseMove", 10107}, {"OnMouseUp", 10108},
    {"OnMouseEnter", 10109},    {"OnMouseExit", 10110}, {"OnMouseDrag", 10111},
    {"OnMouseDblClick", 10112}, {"OnKeyDown", 10113},
};
const int kTimerEvents = 9;
const std::int32_t kTimerBitmap = 10307;

} // namespace

ObjectEventsBase::ObjectEventsBase(Document *document, Node *parent, std::string name)
    : Node(document, parent, std::move(name), 10301)
{
    typeCode = KindEventList;
}

void ObjectEventsBase::Serialize(Archive &ar)
{
    ar.String("name", name);
}

std::int32_t ObjectEventsBase::GetChildBitmap(const Node *child, std::int32_t defaultId) const
{
    // A null child, or a name that is neither in the table nor starts with "OnTimer", keeps the
    // caller's default id.
    if (!child)
        return defaultId;
    for (const StandardEvent &e : kStandardEvents) {
        if (child->name == e.name)
            return e.bitmap;
    }
    // Any name that begins with "OnTimer", for example "OnTimer12", gets the timer bitmap; a name
    // shorter than the prefix compares unequal.
    if (child->name.compare(0, 7, "OnTimer") == 0)
        return kTimerBitmap;
    return defaultId;
}

TreeItem *ObjectEventsBase::InsertIntoTree(Document *document, bool withDefaults,
                                           TreeItem *parentItem, TreeItem *afterItem)
{
    TreeItem *item = document->InsertNode(this, parentItem, afterItem);
    // Without defaults, the list is inserted with no children.
    if (!withDefaults)
        return item;
    auto addEvent = [&](const std::string &eventName) {
        auto event = std::make_unique<ObjectEvent>(document, this, eventName);
        // Every default event is standard, so its statement becomes a Set assignment rather than a
        // named handler.
        event->standardEvent = 1;
        event.release()->InsertIntoTree(document, true, item, ItemTree::Last);
    };
    for (const StandardEvent &e : kStandardEvents)
        addEvent(e.name);
    for (int i = 1; i <= kTimerEvents; ++i)
        addEvent("OnTimer" + std::to_string(i));
    AddProductEvents(item);
    return item;
}

// The base list adds no product events; a subclass overrides this hook to add its own.
void ObjectEventsBase::AddProductEvents(TreeItem *) {}

} // namespace tickora
