#pragma once
// The Read action: makes the applet read a parameter file.

#include "content/zelaction.h"

#include <cstdint>
#include <string>

namespace tickora {

class ZelActionRead : public ZelAction
{
public:
    ZelActionRead(ZelDoc *document, ZelObject *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::string file;
    std::int32_t reset = 1;
};

} // namespace tickora
