#pragma once
// Turns a feed's items into the headlines an import adds: the title as the text (the summary
// when an item has no title), the link, the summary shortened for the ticker's status strip,
// and the date of publication.
// Text crosses into the project's byte strings through the program's codec.

#include "content/feedheadlines.h"

#include <QString>

#include <vector>

namespace tickora {

struct Feed;
struct FeedItem;

class FeedMapping
{
public:
    // The status strip shows its text for a few seconds along the ticker's bottom edge: about
    // two lines of a summary fit there and can be read in that time.
    static constexpr int kStatusLength = 160;
    // A headline made from a summary (an item without a title) is cut at a length that still
    // reads as a headline.
    static constexpr int kTextLength = 300;

    // The feed's items in order; items with neither title nor summary are left out.
    static std::vector<FeedHeadline> Headlines(const Feed &feed);
    // False when the item has no text to show.
    static bool Map(const FeedItem &item, FeedHeadline &out);
    // `text` cut to at most `length` characters at a word boundary, with an ellipsis when cut.
    static QString Shorten(const QString &text, int length);
};

} // namespace tickora
