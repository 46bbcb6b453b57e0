#pragma once
// Ids of the Options sheet's pages that have no controls of their own to name.

namespace tickora {

inline constexpr int kCommandsPage = 20490;
inline constexpr int kToolbarsPage = 20494;

} // namespace tickora
