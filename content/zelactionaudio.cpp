#include "content/zelactionaudio.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionAudio::ZelActionAudio(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Audio", 10300)
{
    typeCode = KindAudio;
    SetActionFlags(*this);
}

void ZelActionAudio::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("file", file);
    ar.Int("mode", mode);
}

TreeItem *ZelActionAudio::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                         TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionAudio::GetViewClass() const
{
    return ViewClass::ZelViewAudio;
}

} // namespace tickora
