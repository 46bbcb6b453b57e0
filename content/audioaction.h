#pragma once
// The Audio action: plays, loops or stops a sound.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class AudioAction : public ActionNode
{
public:
    AudioAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::string file;
    std::int32_t mode = 0;
};

} // namespace tickora
