#pragma once
// The product's node kinds: one table (kind code, default name, bitmap, capabilities, whether
// the Actions dialog offers it, factory) that fills the core's NodeKindRegistry. A new action is
// its class (fields and statement, on ActionNode), its kind code in core/node.h, one row of this
// table and its page in the workspace's page sets (workspace/pages/pagesets.cpp).

#include "core/nodekindregistry.h"

#include <cstdint>

namespace tickora {

// Fills the registry once; the kinds are there from the program's start as well.
void RegisterContentKinds();
// A kind of the table; an unknown code gives an empty kind.
const NodeKind &ContentKind(std::int32_t code);

} // namespace tickora
