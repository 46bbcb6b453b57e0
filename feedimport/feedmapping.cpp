#include "feedimport/feedmapping.h"

#include "core/oledate.h"
#include "feeds/feed.h"
#include "qtplatform/textcodec.h"

namespace tickora {

namespace {

constexpr QChar kEllipsis(0x2026);

} // namespace

QString FeedMapping::Shorten(const QString &text, int length)
{
    if (length <= 0)
        return {};
    // Counts characters, not UTF-16 units: a surrogate pair is one character and never split.
    const auto advance = [&text](int characters) {
        qsizetype at = 0;
        while (at < text.size() && characters-- > 0)
            at += text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        return at;
    };
    if (advance(length) >= text.size())
        return text;
    // The last place goes to the ellipsis; the cut goes back to a space when there is one in
    // the second half, so that no word is broken.
    qsizetype cut = advance(length - 1);
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '), cut);
    if (space > cut / 2)
        cut = space;
    return text.left(cut).trimmed() + kEllipsis;
}

bool FeedMapping::Map(const FeedItem &item, FeedHeadline &out)
{
    const QString text = item.title.isEmpty() ? Shorten(item.summary, kTextLength) : item.title;
    if (text.isEmpty())
        return false;
    out.text = FromQString(text);
    out.url = FromQString(item.link);
    // A summary that only repeats the title says nothing more on the status strip.
    if (!item.title.isEmpty() && item.summary != item.title)
        out.status = FromQString(Shorten(item.summary, kStatusLength));
    else
        out.status.clear();
    const QDateTime when = item.published.isValid() ? item.published : item.updated;
    out.hasDate = when.isValid();
    if (out.hasDate) {
        // The day of publication where the ticker is made, which is how a user reads a date.
        const QDate day = when.toLocalTime().date();
        out.date = OleDateFromParts(day.year(), day.month(), day.day());
    } else {
        out.date = OleDate();
    }
    return true;
}

std::vector<FeedHeadline> FeedMapping::Headlines(const Feed &feed)
{
    std::vector<FeedHeadline> headlines;
    headlines.reserve(static_cast<std::size_t>(feed.items.size()));
    for (const FeedItem &item : feed.items) {
        FeedHeadline headline;
        if (Map(item, headline))
            headlines.push_back(std::move(headline));
    }
    return headlines;
}

} // namespace tickora
