#pragma once
// CommandRouter: where a command goes and whether it is enabled, in one chain: the active
// property page (the clipboard keys of its edit boxes), then the document (the tree commands),
// then the commands the frame and the document flows registered. A page's command that its
// focused box cannot take (Undo with nothing typed) goes on to the frame's, where it has one. The
// same chain answers for the menus and toolbars (enabled, checked) and runs the command.

#include <functional>
#include <map>

namespace tickora {

class ActiveViewTracker;
class Document;

class CommandRouter
{
public:
    // Whether a command can run now; a toggle also says whether it is on.
    using Enabler = std::function<bool(bool *checked)>;

    CommandRouter(Document &doc, ActiveViewTracker &tracker);

    // A command the frame answers; without an enabler it is always enabled.
    void Add(int id, std::function<void()> run, Enabler enabled = {});
    // A range of numbered commands (the recent files): the index from the first.
    void AddRange(int first, int last, std::function<void(int index)> run,
                  std::function<bool(int index)> enabled);

    enum class Taker { None, Page, Document, Frame };
    bool IsEnabled(int id, bool *checked = nullptr) const;
    // Runs the command where the chain takes it and says who did.
    Taker Run(int id);

private:
    struct Handler {
        std::function<void()> run;
        Enabler enabled;
    };
    struct Range {
        int last;
        std::function<void(int)> run;
        std::function<bool(int)> enabled;
    };
    const Range *RangeOf(int id, int *index) const;

    Document &doc;
    ActiveViewTracker &tracker;
    std::map<int, Handler> handlers;
    std::map<int, Range> ranges; // by first id
};

} // namespace tickora
