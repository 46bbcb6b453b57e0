#pragma once
// The Pause action: pauses the event's actions.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class PauseAction : public ActionNode
{
public:
    PauseAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::int32_t duration = 0;
};

} // namespace tickora
