/*
 * Base tree node holding a name, a bitmap resource number, its document and its parent. Most
 * virtual hooks here return empty, null, zero or the passed default. The view class is found by
 * looking up typeCode in the global node-kind registry.
 */
#include "core/zelobject.h"

#include "core/nodekindregistry.h"

#include "core/archive.h"

namespace tickora {

ZelObject::ZelObject(ZelDoc *document, ZelObject *parent, std::string name, std::int32_t bitmapId)
    : name(std::move(name)), bitmapId(bitmapId), document(document), parent(parent)
{
}

ZelObject::~ZelObject()
{
    FreeBitmap();
}

void ZelObject::Serialize(Archive &) {}

std::int32_t ZelObject::GetChildBitmap(const ZelObject *, std::int32_t defaultId) const
{
    return defaultId;
}

void ZelObject::CreateBitmap()
{
    // The core keeps only the resource number; the workspace maps numbers to icons.
    FreeBitmap();
    // The parent may pick a different number for this child; the base GetChildBitmap just returns
    // the one it is given.
    if (parent)
        bitmapId = parent->GetChildBitmap(this, bitmapId);
    // A number of -1 means no bitmap.
    bitmapLoaded = bitmapId != -1;
}

void ZelObject::FreeBitmap()
{
    bitmapLoaded = false;
}

TreeItem *ZelObject::InsertIntoTree(ZelDoc *, bool, TreeItem *, TreeItem *)
{
    return nullptr;
}

std::unique_ptr<ZelObject> ZelObject::CreateChild()
{
    return nullptr;
}

ViewClass ZelObject::GetViewClass() const
{
    const NodeKind *kind = NodeKindRegistry::Global().Find(typeCode);
    // A typeCode with no registered kind gives ViewClass::None.
    return kind ? kind->view : ViewClass::None;
}

std::string ZelObject::GetChildScript(const ZelObject *, bool)
{
    return {};
}

std::string ZelObject::GetScript(const std::string &, const std::string &, bool)
{
    return {};
}

int ZelObject::GetHelpId() const
{
    return 0;
}

} // namespace tickora
