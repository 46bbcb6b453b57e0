#pragma once
// Control and help ids of the Cursor action's page.

namespace tickora {

inline constexpr int kCursorPage = 11500;
inline constexpr int kCursorList = 11501;

} // namespace tickora
