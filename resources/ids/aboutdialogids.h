#pragma once
// Control and help ids of the About dialog.

namespace tickora {

inline constexpr int kAboutDialog = 1300;
inline constexpr int kAboutProduct = 1301;
inline constexpr int kAboutVersion = 1302;
inline constexpr int kAboutBuild = 1303;
inline constexpr int kAboutDescription = 1304;
inline constexpr int kAboutNotice1 = 1305;
inline constexpr int kAboutNotice2 = 1308;

} // namespace tickora
