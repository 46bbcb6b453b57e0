#pragma once
// The Cursor action: changes the mouse cursor.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class CursorAction : public ActionNode
{
public:
    CursorAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::int32_t cursor = 0;
};

} // namespace tickora
