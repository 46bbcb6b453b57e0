/*
 * Builds the Script action node with its own name and bitmap. It saves the script type, project
 * identifier and script text in that order and selects the Script view class. Its statement comes
 * from zelactions_script.cpp.
 */
#include "content/zelactionscript.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionScript::ZelActionScript(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Script", 10308)
{
    typeCode = KindScript;
    // The tree permissions come from SetActionFlags, shared with the Assign action.
    SetActionFlags(*this);
}

void ZelActionScript::Serialize(Archive &ar)
{
    ar.String("name", name);
    // The type is read back before the identifier and text, and it decides which of them the
    // statement uses.
    ar.Int("scriptType", scriptType);
    ar.String("projectIdentifier", projectIdentifier);
    ar.String("script", script);
}

TreeItem *ZelActionScript::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                          TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionScript::GetViewClass() const
{
    return ViewClass::ZelViewScript;
}

} // namespace tickora
