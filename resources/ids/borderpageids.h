#pragma once
// Control and help ids of the "Border" page of the project: border style, size, colours and frame.

namespace tickora {

inline constexpr int kBorderPage = 1500;
inline constexpr int kBorderSmooth = 1501;
inline constexpr int kBorderTopColor = 1502;
inline constexpr int kBorderMidColor = 1503;
inline constexpr int kBorderBotColor = 1504;
inline constexpr int kBorderStyleNone = 1506;
inline constexpr int kBorderStyleFlat = 1507;
inline constexpr int kBorderStyleBevel = 1508;
inline constexpr int kBorderStylePoint = 1509;
inline constexpr int kBorderStyleRaised = 1510;
inline constexpr int kBorderSize = 1511;
inline constexpr int kBorderTopLabel = 1514;
inline constexpr int kBorderMidLabel = 1515;
inline constexpr int kBorderBotLabel = 1516;
inline constexpr int kBorderFrameSize = 1517;
inline constexpr int kBorderFrameColor = 1518;
inline constexpr int kBorderAutomatic = 1520;

} // namespace tickora
