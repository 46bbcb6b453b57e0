#pragma once
// Control and help ids of the "External Browser" page of the Options sheet.

namespace tickora {

inline constexpr int kBrowserPage = 2700;
inline constexpr int kBrowserProgram = 2701;
inline constexpr int kBrowserSelect = 2702;
inline constexpr int kBrowserLocal = 2703;
inline constexpr int kBrowserClassPath = 2704;

} // namespace tickora
