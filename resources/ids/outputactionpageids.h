#pragma once
// Control and help ids of the Output action's page.

namespace tickora {

inline constexpr int kOutputActionPage = 11700;
inline constexpr int kOutputActionText = 11701;
inline constexpr int kOutputActionStatus = 11702;
inline constexpr int kOutputActionConsole = 11703;
inline constexpr int kOutputActionDynamic = 11704;

} // namespace tickora
