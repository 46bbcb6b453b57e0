#pragma once
// Ids of the designer's windows and panes, and the standard dialog buttons.

namespace tickora {

inline constexpr int kButtonOk = 1;
inline constexpr int kButtonCancel = 2;
inline constexpr int kPicturePanel = 902;
inline constexpr int kPropertiesWindow = 904;
inline constexpr int kInfoWindow = 10100;
inline constexpr int kDynamicTextMenu = 10102;
inline constexpr int kInfoBrowser = 11304;
inline constexpr int kStatusBar = 59393;
inline constexpr int kEditToolBar = 59397;
inline constexpr int kProjectToolBar = 59398;
inline constexpr int kFirstUserToolBar = 59400;

} // namespace tickora
