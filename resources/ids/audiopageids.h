#pragma once
// Control and help ids of the Audio action's page.

namespace tickora {

inline constexpr int kAudioPage = 11000;
inline constexpr int kAudioSelect = 11001;
inline constexpr int kAudioTest = 11002;
inline constexpr int kAudioFile = 11003;
inline constexpr int kAudioPlay = 11004;
inline constexpr int kAudioLoop = 11005;
inline constexpr int kAudioStop = 11006;

} // namespace tickora
