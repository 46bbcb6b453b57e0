#pragma once
// Control and help ids of the Internet action's page.

namespace tickora {

inline constexpr int kInternetPage = 11800;
inline constexpr int kInternetTarget = 11801;
inline constexpr int kInternetUrl = 11802;

} // namespace tickora
