/*
 * Before a name changes or is destroyed, the outline item that shows it is told to keep its label.
 */
#include "core/nodename.h"

#include "core/itemtree.h"

#include <ostream>

namespace tickora {

NodeName::~NodeName()
{
    Changing();
}

void NodeName::Changing()
{
    if (shownBy)
        ItemTree::KeepLabel(shownBy);
}

std::ostream &operator<<(std::ostream &out, const NodeName &name)
{
    return out << name.view();
}

} // namespace tickora
