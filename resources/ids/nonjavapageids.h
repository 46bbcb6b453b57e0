#pragma once
// Control and help ids of the "Non Java Browsers" page of the Options sheet.

namespace tickora {

inline constexpr int kNonJavaPage = 2600;
inline constexpr int kNonJavaMessage = 2601;
inline constexpr int kNonJavaScriptPlayer = 2602;
inline constexpr int kNonJavaScriptPlayerNote = 2603;

} // namespace tickora
