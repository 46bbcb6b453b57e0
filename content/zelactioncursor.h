/*
 * Declares the Cursor action node, with its own archive layout, tree insertion, view class and
 * statement. Its only data field is the cursor number that the statement writes out as a decimal
 * number.
 */
#pragma once
// The Cursor action: changes the mouse cursor.

#include "core/zelobject.h"

#include <cstdint>
#include <string>

namespace tickora {

class ZelActionCursor : public ZelObject
{
public:
    ZelActionCursor(ZelDoc *document, ZelObject *parent);

    void Serialize(Archive &ar) override;
    TreeItem *InsertIntoTree(ZelDoc *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    ViewClass GetViewClass() const override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    // Written as is into the statement, with no range check; it is 0 when new.
    std::int32_t cursor = 0;
};

} // namespace tickora
