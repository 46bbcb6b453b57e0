#pragma once
// Control and help ids of the Script action's page.

namespace tickora {

inline constexpr int kScriptPage = 12100;
inline constexpr int kScriptIdentifier = 12101;
inline constexpr int kScriptText = 12102;
inline constexpr int kScriptType = 12103;

} // namespace tickora
