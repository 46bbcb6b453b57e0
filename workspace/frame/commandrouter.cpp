/*
 * Keeps two maps: single command ids, each with a run function and an optional enabler, and
 * numbered ranges keyed by their first id. IsEnabled and Run walk the same order: the active
 * property page, if the id is a page command, then the document, then the single handlers, then
 * the ranges. The first one that matches answers.
 */
#include "workspace/frame/commandrouter.h"

#include "content/document.h"
#include "workspace/frame/activeviewtracker.h"
#include "workspace/pages/propertypage.h"

namespace tickora {

CommandRouter::CommandRouter(Document &doc, ActiveViewTracker &tracker) : doc(doc), tracker(tracker)
{
}

void CommandRouter::Add(int id, std::function<void()> run, Enabler enabled)
{
    // A second Add for the same id replaces the earlier handler.
    handlers[id] = Handler{std::move(run), std::move(enabled)};
}

void CommandRouter::AddRange(int first, int last, std::function<void(int)> run,
                             std::function<bool(int)> enabled)
{
    ranges[first] = Range{last, std::move(run), std::move(enabled)};
}

const CommandRouter::Range *CommandRouter::RangeOf(int id, int *index) const
{
    // upper_bound finds the first range starting after id, so the one before it is the only
    // candidate. With ranges 100..103 and 200..210, id 102 steps back to 100 and gets index 2; id
    // 150 steps back to 100 but exceeds 103; id 50 hits begin. Both of the last two give null.
    auto it = ranges.upper_bound(id);
    if (it == ranges.begin())
        return nullptr;
    --it;
    if (id > it->second.last)
        return nullptr;
    *index = id - it->first;
    return &it->second;
}

bool CommandRouter::IsEnabled(int id, bool *checked) const
{
    if (checked)
        *checked = false;
    if (PropertyPage::HandlesCommand(id)) {
        if (PropertyPage *page = tracker.ActivePage()) {
            // What the page's edit box cannot take goes on to a command the frame answers too.
            if (page->IsCommandEnabled(id) || !handlers.count(id))
                return page->IsCommandEnabled(id);
        }
    }
    if (doc.HandlesCommand(id))
        return doc.IsCommandEnabled(id);
    if (auto it = handlers.find(id); it != handlers.end())
        return !it->second.enabled || it->second.enabled(checked);
    int index = 0;
    if (const Range *range = RangeOf(id, &index))
        return range->enabled(index);
    // Commands nobody answers yet are shown disabled.
    return false;
}

CommandRouter::Taker CommandRouter::Run(int id)
{
    if (PropertyPage::HandlesCommand(id)) {
        // This is the same test as in IsEnabled, so Run goes to whoever the menu showed as
        // enabled.
        if (PropertyPage *page = tracker.ActivePage();
            page && (page->IsCommandEnabled(id) || !handlers.count(id))) {
            page->OnCommand(id);
            return Taker::Page;
        }
    }
    if (doc.HandlesCommand(id)) {
        doc.OnCommand(id);
        return Taker::Document;
    }
    if (auto it = handlers.find(id); it != handlers.end()) {
        it->second.run();
        return Taker::Frame;
    }
    int index = 0;
    if (const Range *range = RangeOf(id, &index)) {
        range->run(index);
        return Taker::Frame;
    }
    return Taker::None;
}

} // namespace tickora
