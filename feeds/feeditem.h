#pragma once
// One entry of a feed, its text already made fit for a one-line headline.

#include <QDateTime>
#include <QString>

namespace tickora {

struct FeedItem {
    // Plain text on one line: markup reduced to its words, references decoded, white space
    // collapsed. May be empty: some feeds (micro-blogs) give items no title, only a summary.
    QString title;
    // An absolute http or https address, resolved against the feed's address and xml:base.
    // Kept as written when relative and nothing gives a base (a feed read from a file without
    // its address); empty when the feed gives none or gives one of another scheme
    // (javascript:, data:, file:), which a headline must never carry.
    QString link;
    // The item's description (or, without one, the start of its content) as one line of plain
    // text; may be long, the caller shortens it as its use needs.
    QString summary;
    // Invalid when the feed does not say.
    QDateTime published;
    QDateTime updated;
    // The feed's own identity for the item (guid, Atom id, rdf:about, JSON id), as written; empty
    // when it gives none.
    QString id;
};

} // namespace tickora
