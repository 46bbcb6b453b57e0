#pragma once
// One applet event: its children are the actions the applet runs when the event fires.

#include "core/node.h"

#include <cstdint>
#include <string>

namespace tickora {

class ObjectEvent : public Node
{
public:
    ObjectEvent(Document *document, Node *parent, std::string name);

    void Serialize(Archive &ar) override;
    TreeItem *InsertIntoTree(Document *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;
    // Asks which action kind to add; none when the choice is cancelled.
    std::unique_ptr<Node> CreateChild() override;

    // Set for the events a list creates itself; selects the "Set name={...}" statement form.
    std::int32_t standardEvent = 0;
};

} // namespace tickora
