#pragma once
// The framework's events list: one child event per applet event (life cycle, mouse, keyboard
// and nine timers), each holding the actions the applet runs when that event fires.

#include "core/node.h"

#include <string>

namespace tickora {

class ObjectEventsBase : public Node
{
public:
    ObjectEventsBase(Document *document, Node *parent, std::string name);

    void Serialize(Archive &ar) override;
    std::int32_t GetChildBitmap(const Node *child, std::int32_t defaultId) const override;
    TreeItem *InsertIntoTree(Document *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    // Lets a product add events of its own after the standard ones.
    virtual void AddProductEvents(TreeItem *item);
};

} // namespace tickora
