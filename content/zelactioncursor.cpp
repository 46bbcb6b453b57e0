#include "content/zelactioncursor.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionCursor::ZelActionCursor(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Cursor", 10302)
{
    typeCode = KindCursor;
    SetActionFlags(*this);
}

void ZelActionCursor::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("cursor", cursor);
}

TreeItem *ZelActionCursor::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                          TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionCursor::GetViewClass() const
{
    return ViewClass::ZelViewCursor;
}

} // namespace tickora
