#pragma once
// Control and help ids of the "Font" page of a headline.

namespace tickora {

inline constexpr int kFontPage = 1700;
inline constexpr int kFontName = 1701;
inline constexpr int kFontSize = 1702;
inline constexpr int kFontBold = 1703;
inline constexpr int kFontItalic = 1704;

} // namespace tickora
