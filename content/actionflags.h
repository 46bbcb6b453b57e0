#pragma once
// The capability flags every action kind shares: actions can be deleted (the last one too),
// duplicated and reordered within their event, and New beside an action adds another one.

#include "core/zelobject.h"

namespace tickora {

inline void SetActionFlags(ZelObject &node)
{
    node.canDelete = 1;
    node.canDuplicate = 1;
    node.canNew = 1;
    node.canMove = 1;
    node.canDeleteLast = 1;
    node.newMakesChild = 0;
    node.groupedByType = 0;
    node.newMakesSibling = 1;
}

} // namespace tickora
