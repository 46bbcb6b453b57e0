#pragma once
// Control and help ids of the "Headline" page of a headline: type, text or image, alignment,
// colour, block.

namespace tickora {

inline constexpr int kHeadlinePage = 2200;
inline constexpr int kHeadlineType = 2201;
inline constexpr int kHeadlineText = 2202;
inline constexpr int kHeadlineAlignLeft = 2203;
inline constexpr int kHeadlineAlignCenter = 2204;
inline constexpr int kHeadlineAlignRight = 2205;
inline constexpr int kHeadlineBlock = 2206;
inline constexpr int kHeadlineDynamic = 2207;
inline constexpr int kHeadlineColor = 2208;
inline constexpr int kHeadlineImage = 2209;
inline constexpr int kHeadlineSelectImage = 2210;
inline constexpr int kHeadlineTextLabel = 2211;
inline constexpr int kHeadlineImageLabel = 2212;
inline constexpr int kHeadlineJustify = 2213;
inline constexpr int kHeadlineColorLabel = 2214;
inline constexpr int kHeadlineAlignLabel = 2215;

} // namespace tickora
