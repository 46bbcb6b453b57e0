#include "content/zelactioninternet.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionInternet::ZelActionInternet(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Internet", 10304)
{
    typeCode = KindInternet;
    SetActionFlags(*this);
}

void ZelActionInternet::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("url", url);
    ar.String("target", target);
}

TreeItem *ZelActionInternet::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                            TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionInternet::GetViewClass() const
{
    return ViewClass::ZelViewInternet;
}

} // namespace tickora
