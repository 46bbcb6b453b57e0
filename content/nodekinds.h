#pragma once
// The product's node kinds: one table (kind code, default name, bitmap, property view, whether
// the Actions dialog offers it, factory) that fills the core's NodeKindRegistry. A new action is
// its class (fields and statement, on ActionNode) and one row of this table, with its kind code
// and property view in core/node.h.

#include "core/nodekindregistry.h"

#include <cstdint>

namespace tickora {

// Fills the registry once; the kinds are there from the program's start as well.
void RegisterContentKinds();
// A kind of the table; an unknown code gives an empty kind.
const NodeKind &ContentKind(std::int32_t code);

} // namespace tickora
