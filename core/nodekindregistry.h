#pragma once
// NodeKindRegistry: the node kinds a document can hold, by kind code: the factory, the default
// name, the bitmap and the property view. The content library fills it at start-up (see
// content/nodekinds.h), so the core creates nodes from files and the clipboard, lists the
// action kinds for the Actions dialog, and picks a node's property view without knowing the
// node classes.

#include "core/node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tickora {

struct NodeKind {
    std::int32_t code = 0;
    std::string name;
    std::int32_t bitmapId = -1;
    ViewClass view = ViewClass::None;
    // Offered in the Actions dialog, in the order of registration.
    bool action = false;
    std::function<std::unique_ptr<Node>(Document *document, Node *parent)> create;
};

class NodeKindRegistry
{
public:
    static NodeKindRegistry &Global();

    // A kind registered again replaces the earlier entry in its place.
    void Add(NodeKind kind);
    const NodeKind *Find(std::int32_t code) const;
    const std::vector<NodeKind> &Kinds() const { return kinds; }

private:
    std::vector<NodeKind> kinds;
};

} // namespace tickora
