/*
 * Inline constexpr ints, so every including file shares one definition of each id. The dialog's
 * own id is 3400, and its controls run without gaps from 3401 to 3412.
 */
#pragma once
// Control ids of the Import Headlines from Feed dialog.

namespace tickora {

inline constexpr int kFeedImportDialog = 3400;
inline constexpr int kFeedSource = 3401;
inline constexpr int kFeedBrowse = 3402;
inline constexpr int kFeedLoad = 3403;
inline constexpr int kFeedStop = 3404;
inline constexpr int kFeedProgress = 3405;
inline constexpr int kFeedMessage = 3406;
inline constexpr int kFeedPreview = 3407;
inline constexpr int kFeedMaxItems = 3408;
inline constexpr int kFeedReplace = 3409;
inline constexpr int kFeedTarget = 3410;
inline constexpr int kFeedStatus = 3411;
inline constexpr int kFeedDates = 3412;

} // namespace tickora
