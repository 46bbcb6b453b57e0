#pragma once
// NodeKindRegistry: the node kinds a document can hold, by kind code: the factory, the default
// name, the bitmap, the capabilities and the page set that edits it. The content library fills
// it at start-up (see content/nodekinds.h) and the workspace adds the page sets, so the core
// creates nodes from files and the clipboard, lists the action kinds for the Actions dialog and
// answers the tree commands, and the Properties pane picks a node's pages, without either
// knowing the node or page classes.

#include "core/node.h"

#include <any>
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
    NodeCapabilities capabilities;
    // Offered in the Actions dialog, in the order of registration.
    bool action = false;
    std::function<std::unique_ptr<Node>(Document *document, Node *parent)> create;
    // The page set that edits the kind, as the workspace registers it (held as std::any so that
    // the core names no widget type); empty: the blank "No Properties" view.
    std::any pages{};
};

class NodeKindRegistry
{
public:
    static NodeKindRegistry &Global();

    // A kind registered again replaces the earlier entry in its place; a page set registered
    // for it stays unless the new entry brings its own.
    void Add(NodeKind kind);
    // Registers the page set of a known kind (false: no such kind).
    bool SetPages(std::int32_t code, std::any pages);
    const NodeKind *Find(std::int32_t code) const;
    const std::vector<NodeKind> &Kinds() const { return kinds; }

private:
    std::vector<NodeKind> kinds;
};

} // namespace tickora
