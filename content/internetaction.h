#pragma once
// The Internet action: opens an address in a frame.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class InternetAction : public ActionNode
{
public:
    InternetAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::string url;
    std::string target;
};

} // namespace tickora
