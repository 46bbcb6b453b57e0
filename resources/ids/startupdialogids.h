#pragma once
// Control and help ids of the New/Open Project dialog shown at start-up.

namespace tickora {

inline constexpr int kStartupDialog = 1200;
inline constexpr int kStartupList = 1201;
inline constexpr int kStartupBlank = 1202;
inline constexpr int kStartupOpen = 1203;

} // namespace tickora
