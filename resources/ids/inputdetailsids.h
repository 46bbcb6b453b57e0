#pragma once
// Control and help ids of the Input Details dialog of the project's Output page.

namespace tickora {

inline constexpr int kInputDetailsDialog = 1000;
inline constexpr int kInputDetailsFile = 1002;
inline constexpr int kInputDetailsInterval = 1003;
inline constexpr int kInputDetailsGenerate = 1004;

} // namespace tickora
