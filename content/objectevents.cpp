/*
 * The project's events list: on top of the base list's standard and timer events, it adds a
 * standard "OnType" event and gives it its own bitmap.
 */
#include "content/objectevents.h"

#include "content/document.h"
#include "content/nodekinds.h"
#include "content/objectevent.h"

namespace tickora {

ObjectEvents::ObjectEvents(Document *document, Node *parent)
    : ObjectEventsBase(document, parent, "Events")
{
    typeCode = KindProjectEvents;
}

std::int32_t ObjectEvents::GetChildBitmap(const Node *child, std::int32_t defaultId) const
{
    // Bitmap 314 goes only to "OnType"; every other name falls through to the base lookup.
    if (child && child->name == "OnType")
        return 314;
    return ObjectEventsBase::GetChildBitmap(child, defaultId);
}

void ObjectEvents::AddProductEvents(TreeItem *item)
{
    Document *doc = GetDocument();
    auto event = std::make_unique<ObjectEvent>(doc, this, "OnType");
    // Marked standard, so its statement is written as a Set assignment; the base insertion calls
    // this after its own events, so OnType ends up last.
    event->standardEvent = 1;
    event.release()->InsertIntoTree(doc, true, item, ItemTree::Last);
}

} // namespace tickora
