#pragma once
// The Output action: writes a text to the status line or the console.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class OutputAction : public ActionNode
{
public:
    OutputAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::int32_t destination = 0;
    std::string text;
};

} // namespace tickora
