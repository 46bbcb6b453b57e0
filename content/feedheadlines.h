#pragma once
// Puts a feed's items into a project as text headlines, and finds the headlines an earlier
// import made so that a new import can replace them while the user's own stay as they are.
//
// The mark is the headline's stored name, which only labels the node in the outline: nothing
// generated reads it, so the project file keeps its layout and pages stay the same. A headline
// from a feed is named "Feed: " and its text, where the designer names any other text headline
// "Text: " and its text. A headline counts as the feed's only while its name is exactly that
// (so the user's edit of its text, which the headline page labels "Text: …", makes it the
// user's own, and so does a duplicate, which gets a new headline's name).

#include "core/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tickora {

class Document;
class ObjectHeadline;
class TreeItem;

// One item of a feed in the project's text form (UTF-8), already reduced to what a headline
// carries.
struct FeedHeadline {
    std::string text;   // one line, never empty
    std::string url;    // an absolute address, or empty
    std::string status; // one line, of a length the ticker's status strip can show; may be empty
    bool hasDate = false;
    OleDate date; // local date of the item, when hasDate
};

struct FeedImportOptions {
    // At most this many items, the first ones of the feed; 0 for all.
    int maxItems = 0;
    // Remove the headlines of earlier imports and put the new ones in their place.
    bool replace = false;
    // The frame the links open in.
    std::string target = "_self";
    // The item's summary as the headline's status text.
    bool status = false;
    // The item's date as the headline's commence date.
    bool dates = false;
};

class FeedHeadlines
{
public:
    struct Outcome {
        int added = 0;
        int removed = 0;
        TreeItem *first = nullptr; // the first new headline's item
    };

    // The name that marks a headline with this text as the feed's.
    static std::string Label(std::string_view text);
    static bool IsFromFeed(const ObjectHeadline &headline);
    // The feed headlines of the open project, in order.
    static std::vector<ObjectHeadline *> InProject(Document &doc);

    // Adds the items as headlines: with `replace`, where the first headline of an earlier import
    // stood (those headlines removed), otherwise after the last headline. The new headlines take
    // their look (font, colour, alignment, days) from the first one they replace, so a user's
    // styling survives a refresh. Nothing changes when `items` is empty or the project has no
    // root. Returns what was done; the caller marks the document modified.
    static Outcome Import(Document &doc, const std::vector<FeedHeadline> &items,
                          const FeedImportOptions &options);
};

} // namespace tickora
