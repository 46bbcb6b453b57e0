/*
 * Holds node kinds in registration order in one process-wide instance; every lookup scans the list
 * linearly by code.
 */
#include "core/nodekindregistry.h"

namespace tickora {

NodeKindRegistry &NodeKindRegistry::Global()
{
    static NodeKindRegistry registry;
    return registry;
}

void NodeKindRegistry::Add(NodeKind kind)
{
    for (NodeKind &known : kinds) {
        if (known.code == kind.code) {
            // Without a page set of its own, the new entry takes the old entry's set before
            // overwriting it in place.
            if (!kind.pages.has_value())
                kind.pages = std::move(known.pages);
            known = std::move(kind);
            return;
        }
    }
    kinds.push_back(std::move(kind));
}

bool NodeKindRegistry::SetPages(std::int32_t code, std::any pages)
{
    for (NodeKind &known : kinds) {
        if (known.code == code) {
            known.pages = std::move(pages);
            return true;
        }
    }
    return false;
}

const NodeKind *NodeKindRegistry::Find(std::int32_t code) const
{
    for (const NodeKind &kind : kinds) {
        if (kind.code == code)
            return &kind;
    }
    // Null for an unknown code; a later Add may reallocate the vector and invalidate this pointer.
    return nullptr;
}

} // namespace tickora
