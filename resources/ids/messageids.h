#pragma once
// Ids of the string table's messages and texts, by the part of the program that shows them.

namespace tickora {

// Documents and project files
inline constexpr int kDocumentStrings = 128; // the document type's names and file filter
inline constexpr int kMsgAskToSave = 61442;
inline constexpr int kMsgOpenFailed = 61700;
inline constexpr int kMsgSaveFailed = 61701;
inline constexpr int kMsgUnexpectedFormat = 61715;
inline constexpr int kMsgMoreFiles = 517;

// Clipboard
inline constexpr int kMsgClipboardOpenFailed = 10606;
inline constexpr int kMsgClipboardInvalid = 10640;

// Generated pages
inline constexpr int kMsgNonJavaBrowser = 512;

// Publishing, copying and previews
inline constexpr int kMsgAskCreateFolder = 10500;
inline constexpr int kMsgCopyingFile = 10501;
inline constexpr int kMsgPublishTo = 10502;
inline constexpr int kMsgAskReplace = 10503;
inline constexpr int kMsgAllCopied = 10504;
inline constexpr int kMsgCannotCreateFolder = 10600;
inline constexpr int kMsgNotAllCopied = 10601;
inline constexpr int kMsgBrowserFailed = 10602;
inline constexpr int kMsgFileMissing = 10603;
inline constexpr int kMsgCopyFailed = 10604;
inline constexpr int kMsgPreviewCopyFailed = 10605;
inline constexpr int kMsgNotImageOrSound = 10607;
inline constexpr int kMsgAskCopyOutside = 10608;
inline constexpr int kMsgAppletFilesMissing = 10650;
inline constexpr int kMsgPreviewFolderFailed = 10651;

// Property pages
inline constexpr int kMsgParseInt = 61712;
inline constexpr int kMsgParseIntRange = 61714;
inline constexpr int kMsgParseUnsigned = 61719;
inline constexpr int kMsgNoIdentifier = 610;

// Frame and Options sheet
inline constexpr int kMsgIdle = 57345; // the status line while nothing else is shown
inline constexpr int kMsgCommandsCaption = 10400;

// Day names of the Conditions page (fixed, not the configurable ones)
inline constexpr int kMsgSunday = 503;
inline constexpr int kMsgMonday = 505;
inline constexpr int kMsgTuesday = 507;
inline constexpr int kMsgWednesday = 509;
inline constexpr int kMsgThursday = 511;
inline constexpr int kMsgFriday = 514;
inline constexpr int kMsgSaturday = 516;

// Audio
inline constexpr int kMsgAudioBadFormat = 20308;
inline constexpr int kMsgAudioCannotConvert = 20320;
inline constexpr int kMsgAudioCannotPlay = 20321;

} // namespace tickora
