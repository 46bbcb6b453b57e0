#pragma once
// The Read action: makes the applet read a parameter file.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class ReadAction : public ActionNode
{
public:
    ReadAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::string file;
    std::int32_t reset = 1;
};

} // namespace tickora
