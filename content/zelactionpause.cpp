#include "content/zelactionpause.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionPause::ZelActionPause(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Pause", 10305)
{
    typeCode = KindPause;
    SetActionFlags(*this);
}

void ZelActionPause::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("duration", duration);
}

TreeItem *ZelActionPause::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                         TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionPause::GetViewClass() const
{
    return ViewClass::ZelViewPause;
}

} // namespace tickora
