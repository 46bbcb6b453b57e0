#pragma once
// Control and help ids of the Publish dialog.

namespace tickora {

inline constexpr int kPublishDialog = 11100;
inline constexpr int kPublishSegment = 11101;
inline constexpr int kPublishDocument = 11102;

} // namespace tickora
