#pragma once
// What every property page and view of the Properties window needs to reach: the application
// (settings, remembered lists, page protocol), the document, the platform (messages, dialogs,
// clipboard) and the help system.

namespace tickora {

class ActiveViewTracker;
class Application;
class HelpSystem;
class Platform;
class Document;

struct PageContext {
    Application &app;
    Document &doc;
    Platform &platform;
    HelpSystem &help;
    // The frame's active-view bookkeeping; null where pages live outside a frame.
    ActiveViewTracker *tracker = nullptr;
};

} // namespace tickora
