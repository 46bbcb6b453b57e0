#pragma once
// Control and help ids of the "Project" page of the project: identifier, size, highlighting, random
// headlines, margins.

namespace tickora {

inline constexpr int kProjectPage = 2300;
inline constexpr int kProjectHighlight = 2301;
inline constexpr int kProjectHighlightColor = 2302;
inline constexpr int kProjectWidth = 2303;
inline constexpr int kProjectHeight = 2304;
inline constexpr int kProjectIdentifier = 2315;
inline constexpr int kProjectHMargin = 2316;
inline constexpr int kProjectVMargin = 2317;
inline constexpr int kProjectRandom = 2318;
inline constexpr int kProjectRandomCount = 2319;

} // namespace tickora
