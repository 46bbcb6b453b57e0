#include "content/zelactionoutput.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionOutput::ZelActionOutput(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Output", 10303)
{
    typeCode = KindOutput;
    SetActionFlags(*this);
}

void ZelActionOutput::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("destination", destination);
    ar.String("text", text);
}

TreeItem *ZelActionOutput::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                          TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionOutput::GetViewClass() const
{
    return ViewClass::ZelViewOutput;
}

} // namespace tickora
