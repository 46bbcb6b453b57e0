#pragma once
// Command numbers shared by the document, the frame and the menus.

namespace tickora {

enum CommandId : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_IMPORT_FEED = 40200,
    ID_FILE_MRU_FIRST = 57616,
    ID_FILE_MRU_LAST = 57631,
    ID_APP_EXIT = 57665,
    ID_APP_ABOUT = 57664,

    ID_EDIT_NEW = 40146,
    ID_EDIT_DELETE = 57632,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_MOVE_UP = 40147,
    ID_EDIT_MOVE_DOWN = 40148,
    ID_EDIT_DUPLICATE = 40149,

    ID_PREVIEW_STOP = 15006,
    ID_VIEW_TOOLBARS = 15008,
    ID_VIEW_INFO = 15007,
    ID_VIEW_OPTIONS = 15009,
    ID_HELP_CONTENTS = 15010,
    ID_HELP_PREVIOUS = 15011,
    ID_HELP_LOCK = 15012,
    ID_PREVIEW_EXTERNAL = 15013,
    ID_PUBLISH = 15014,
    ID_PREVIEW = 15015,
    ID_VIEW_PROPERTIES = 40142,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_HELP = 57670,
    ID_CONTEXT_HELP = 57669,
    ID_HELP_FAQ = 15003,
    ID_HELP_WEB = 15001,
};

// Update hints that the document sends to its views.
enum UpdateHint : int {
    HINT_CLEAR = 104,
    HINT_COMMIT = 1000,
    HINT_REFRESH = 1001,
};

} // namespace tickora
