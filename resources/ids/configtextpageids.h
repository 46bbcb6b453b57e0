#pragma once
// Control and help ids of the "Configurable Text" page of the Options sheet.

namespace tickora {

inline constexpr int kConfigTextPage = 1400;
inline constexpr int kConfigTextDays = 1401;
inline constexpr int kConfigTextMonths = 1402;
inline constexpr int kConfigTextAm = 1403;
inline constexpr int kConfigTextPm = 1404;

} // namespace tickora
