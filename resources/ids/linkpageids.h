#pragma once
// Control and help ids of the "Link" page of a headline.

namespace tickora {

inline constexpr int kLinkPage = 1800;
inline constexpr int kLinkUrl = 1801;
inline constexpr int kLinkTarget = 1802;
inline constexpr int kLinkStatus = 1803;

} // namespace tickora
