#pragma once
// Control and help ids of the Resources dialog: the page's HTML and the files it needs.

namespace tickora {

inline constexpr int kResourcesDialog = 11200;
inline constexpr int kResourcesCopyLocally = 11201;
inline constexpr int kResourcesList = 11202;
inline constexpr int kResourcesSelectAll = 11203;
inline constexpr int kResourcesHtml = 11204;

} // namespace tickora
