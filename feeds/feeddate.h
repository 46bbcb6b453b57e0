#pragma once
// Reads the dates feeds carry: RSS writes them as e-mail headers do ("Mon, 14 Dec 2026 16:55:00
// GMT"), Atom, RSS 1.0 (Dublin Core) and JSON Feed as ISO 8601 / RFC 3339.

#include <QDateTime>
#include <QString>

namespace tickora {

class FeedDate
{
public:
    // An e-mail style date as real feeds write it: the weekday optional and not checked (feeds
    // get it wrong), seconds optional, two-digit years, and zone names (GMT, UT, Z, EST, PDT…)
    // as well as numeric offsets. An ISO date is accepted too, as some RSS feeds write one.
    // Invalid when the text is none of these.
    static QDateTime FromRfc822(const QString &text);
    // An ISO 8601 date and time with an offset, or a date alone.
    static QDateTime FromIso8601(const QString &text);
};

} // namespace tickora
