#include "content/zelactiontimer.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionTimer::ZelActionTimer(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Timer", 10307)
{
    typeCode = KindTimer;
    SetActionFlags(*this);
}

void ZelActionTimer::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("timerNumber", timerNumber);
    ar.Int("duration", duration);
}

TreeItem *ZelActionTimer::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                         TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionTimer::GetViewClass() const
{
    return ViewClass::ZelViewTimer;
}

} // namespace tickora
