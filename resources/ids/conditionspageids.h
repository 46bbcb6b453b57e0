#pragma once
// Control and help ids of the "Conditions" page of a headline: commence and expiry dates, days.

namespace tickora {

inline constexpr int kConditionsPage = 1100;
inline constexpr int kConditionsExpiryDate = 1101;
inline constexpr int kConditionsDays = 1102;
inline constexpr int kConditionsUseExpiry = 1103;
inline constexpr int kConditionsUseCommence = 1104;
inline constexpr int kConditionsCommenceDate = 1105;

} // namespace tickora
