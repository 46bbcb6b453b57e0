#pragma once
// Control and help ids of the "Foreground" page of the project: mask image, placement and offsets.

namespace tickora {

inline constexpr int kForegroundPage = 1901;
inline constexpr int kForegroundImage = 1902;
inline constexpr int kForegroundSelect = 1903;
inline constexpr int kForegroundCenter = 1904;
inline constexpr int kForegroundTile = 1905;
inline constexpr int kForegroundScale = 1906;
inline constexpr int kForegroundAlignXLeft = 1907;
inline constexpr int kForegroundAlignXCenter = 1908;
inline constexpr int kForegroundAlignXRight = 1909;
inline constexpr int kForegroundAlignYTop = 1910;
inline constexpr int kForegroundAlignYCenter = 1911;
inline constexpr int kForegroundAlignYBottom = 1912;
inline constexpr int kForegroundOffsetX = 1913;
inline constexpr int kForegroundOffsetY = 1914;

} // namespace tickora
