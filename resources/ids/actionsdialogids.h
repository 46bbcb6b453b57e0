#pragma once
// Control and help ids of the Actions dialog (choosing the kind of a new action).

namespace tickora {

inline constexpr int kActionsDialog = 11400;
inline constexpr int kActionsList = 11401;

} // namespace tickora
