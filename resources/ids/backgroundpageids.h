#pragma once
// Control and help ids of the "Background" page of the project: colour, image, placement and
// offsets.

namespace tickora {

inline constexpr int kBackgroundPage = 2400;
inline constexpr int kBackgroundColor = 2401;
inline constexpr int kBackgroundImage = 2402;
inline constexpr int kBackgroundSelect = 2403;
inline constexpr int kBackgroundCenter = 2404;
inline constexpr int kBackgroundTile = 2405;
inline constexpr int kBackgroundScale = 2406;
inline constexpr int kBackgroundOffsetX = 2407;
inline constexpr int kBackgroundOffsetY = 2408;
inline constexpr int kBackgroundAlignXLeft = 2409;
inline constexpr int kBackgroundAlignXCenter = 2410;
inline constexpr int kBackgroundAlignXRight = 2411;
inline constexpr int kBackgroundAlignYTop = 2412;
inline constexpr int kBackgroundAlignYCenter = 2413;
inline constexpr int kBackgroundAlignYBottom = 2414;

} // namespace tickora
