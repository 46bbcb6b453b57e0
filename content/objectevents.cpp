#include "content/objectevents.h"

#include "content/zelobjectevent.h"
#include "core/zeldoc.h"

namespace tickora {

ObjectEvents::ObjectEvents(ZelDoc *document, ZelObject *parent)
    : ZelObjectEvents(document, parent, "Events")
{
    typeCode = KindProjectEvents;
}

std::int32_t ObjectEvents::GetChildBitmap(const ZelObject *child, std::int32_t defaultId) const
{
    if (child && child->name == "OnType")
        return 314;
    return ZelObjectEvents::GetChildBitmap(child, defaultId);
}

void ObjectEvents::AddProductEvents(TreeItem *item)
{
    ZelDoc *doc = Document();
    auto event = std::make_unique<ZelObjectEvent>(doc, this, "OnType");
    event->standardEvent = 1;
    event.release()->InsertIntoTree(doc, true, item, ItemTree::Last);
}

} // namespace tickora
