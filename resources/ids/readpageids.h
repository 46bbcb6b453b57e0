#pragma once
// Control and help ids of the Read action's page.

namespace tickora {

inline constexpr int kReadPage = 12000;
inline constexpr int kReadFile = 12001;
inline constexpr int kReadReset = 12002;

} // namespace tickora
