#pragma once
// The Pause action: pauses the event's actions.

#include "content/zelaction.h"

#include <cstdint>
#include <string>

namespace tickora {

class ZelActionPause : public ZelAction
{
public:
    ZelActionPause(ZelDoc *document, ZelObject *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::int32_t duration = 0;
};

} // namespace tickora
