#include "content/zelactionread.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionRead::ZelActionRead(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Read", 10306)
{
    typeCode = KindRead;
    SetActionFlags(*this);
}

void ZelActionRead::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("file", file);
    ar.Int("reset", reset);
}

TreeItem *ZelActionRead::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                        TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionRead::GetViewClass() const
{
    return ViewClass::ZelViewRead;
}

} // namespace tickora
