#pragma once
// Control and help ids of the "Scroll Buttons" page of the project.

namespace tickora {

inline constexpr int kScrollPage = 2900;
inline constexpr int kScrollSize = 2901;
inline constexpr int kScrollPosition = 2903;
inline constexpr int kScrollUpX = 2904;
inline constexpr int kScrollUpY = 2905;
inline constexpr int kScrollDownX = 2906;
inline constexpr int kScrollDownY = 2907;
inline constexpr int kScrollShow = 2912;
inline constexpr int kScrollColor = 2913;

} // namespace tickora
