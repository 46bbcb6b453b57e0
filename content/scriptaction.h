#pragma once
// The Script action: runs an applet script or a JavaScript text.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class ScriptAction : public ActionNode
{
public:
    ScriptAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::int32_t scriptType = 0;
    std::string projectIdentifier;
    std::string script;
};

} // namespace tickora
