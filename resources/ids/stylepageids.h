#pragma once
// Control and help ids of the "Style" page of the project: display style, spacing, rates and
// pauses.

namespace tickora {

inline constexpr int kStylePage = 2800;
inline constexpr int kStyleHeadlineStyle = 2801;
inline constexpr int kStyleLineSpacing = 2802;
inline constexpr int kStyleBlockSpacing = 2803;
inline constexpr int kStyleScrollRate = 2804;
inline constexpr int kStyleLinePause = 2805;
inline constexpr int kStyleBlockPause = 2806;
inline constexpr int kStyleTypedPause = 2807;
inline constexpr int kStylePagePause = 2814;
inline constexpr int kStyleFadeRate = 2816;
inline constexpr int kStyleFadeRateLabel = 2820;
inline constexpr int kStyleScrollRateLabel = 2821;

} // namespace tickora
