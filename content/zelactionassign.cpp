/*
 * Builds the Assign action node with its own name and bitmap rather than through ZelAction. It
 * saves the variable, the operation and two operands, and selects the Assign view class. Its
 * statement is built in zelactions_script.cpp.
 */
#include "content/zelactionassign.h"

#include "content/actionflags.h"
#include "core/archive.h"
#include "core/zeldoc.h"

namespace tickora {

ZelActionAssign::ZelActionAssign(ZelDoc *document, ZelObject *parent)
    : ZelObject(document, parent, "Assign", 10309)
{
    typeCode = KindAssign;
    // The tree permissions come from SetActionFlags, the same call the Script action uses.
    SetActionFlags(*this);
}

void ZelActionAssign::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("variable", variable);
    // Operation 0 uses only operand1, while operations 1 and 2 also need operand2 in the
    // statement.
    ar.Int("operation", operation);
    ar.String("operand1", operand1);
    ar.String("operand2", operand2);
}

TreeItem *ZelActionAssign::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                          TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

ViewClass ZelActionAssign::GetViewClass() const
{
    return ViewClass::ZelViewAssign;
}

} // namespace tickora
