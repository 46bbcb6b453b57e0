#pragma once
// Control and help ids of the "Output" page of the project: input file, tokens, refresh rate, code
// base. The input file's name and interval are the Input Details dialog's ids.

namespace tickora {

inline constexpr int kOutputPage = 2500;
inline constexpr int kOutputTokenize = 2501;
inline constexpr int kOutputRefresh = 2502;
inline constexpr int kOutputReadFile = 2503;
inline constexpr int kOutputDetails = 2504;
inline constexpr int kOutputCodeBase = 2506;
inline constexpr int kOutputExportAll = 3024;

} // namespace tickora
