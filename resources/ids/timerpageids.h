#pragma once
// Control and help ids of the Timer action's page.

namespace tickora {

inline constexpr int kTimerPage = 11600;
inline constexpr int kTimerNumber = 11601;
inline constexpr int kTimerDuration = 11602;

} // namespace tickora
