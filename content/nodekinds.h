#pragma once
// The product's node kinds: one table (kind code, default name, bitmap, capabilities, whether
// the Actions dialog offers it, factory) that fills the core's NodeKindRegistry, and the kind
// codes, which the core never names. A new action is its class (fields and statement, on
// ActionNode), its kind code below, one row of this table and its page in the workspace's page
// sets (workspace/pages/pagesets.cpp).

#include "core/nodekindregistry.h"

#include <cstdint>

namespace tickora {

// Kind codes as stored in project files and on the clipboard.
enum KindCode : std::int32_t {
    KindEvent = 1,
    KindAudio = 2,
    KindCursor = 3,
    KindOutput = 4,
    KindInternet = 5,
    KindPause = 6,
    KindRead = 7,
    KindEventList = 8,
    KindTimer = 9,
    KindScript = 10,
    KindAssign = 11,
    KindProject = 501,
    KindHeadline = 502,
    KindProjectEvents = 503,
};

// Fills the registry once; the kinds are there from the program's start as well.
void RegisterContentKinds();
// A kind of the table; an unknown code gives an empty kind.
const NodeKind &ContentKind(std::int32_t code);

} // namespace tickora
