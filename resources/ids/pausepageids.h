#pragma once
// Control and help ids of the Pause action's page.

namespace tickora {

inline constexpr int kPausePage = 11900;
inline constexpr int kPauseDuration = 11901;

} // namespace tickora
