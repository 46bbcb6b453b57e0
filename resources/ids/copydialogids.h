#pragma once
// Control and help ids of the dialog shown while files are copied.

namespace tickora {

inline constexpr int kCopyDialog = 11300;
inline constexpr int kCopyAnimation = 11301;
inline constexpr int kCopyProgress = 11302;
inline constexpr int kCopyStatus = 11303;

} // namespace tickora
