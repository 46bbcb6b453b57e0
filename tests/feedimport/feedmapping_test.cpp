// Feed items as the headlines an import adds: what becomes the text, the link and the status
// text, how long texts are cut, and that everything reaches the project as UTF-8, also from a
// feed in another encoding.
#include "core/oledate.h"
#include "feedimport/feedmapping.h"
#include "feeds/feed.h"
#include "feeds/feedreader.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace tickora {
namespace {

// Builds an item with only its title, summary and link set. The link defaults to empty, and every
// other field, the dates among them, is left default-constructed.
FeedItem Item(const QString &title, const QString &summary, const QString &link = {})
{
    FeedItem item;
    item.title = title;
    item.summary = summary;
    item.link = link;
    return item;
}

TEST(FeedMapping, TextLinkAndStatusOfAnItem)
{
    struct Case {
        const char *what;
        FeedItem item;
        bool mapped;
        std::string text, url, status;
    };
    // One hundred copies of "word" joined by single spaces: 499 characters once the trailing space
    // is trimmed, and longer than a status may be.
    const QString longSummary = QStringLiteral("word ").repeated(100).trimmed();
    const Case cases[] = {
        {"title, link and summary",
         Item(QStringLiteral("Bridge reopens"), QStringLiteral("Both lanes."),
              QStringLiteral("https://example.com/a")),
         true, "Bridge reopens", "https://example.com/a", "Both lanes."},
        {"a summary that repeats the title is no status",
         Item(QStringLiteral("Same"), QStringLiteral("Same")), true, "Same", "", ""},
        {"no title: the summary is the text",
         Item(QString(), QStringLiteral("A note without a title.")), true,
         "A note without a title.", "", ""},
        {"neither title nor summary", Item(QString(), QString(), QStringLiteral("https://x/")),
         false, "", "", ""},
        // Quotes stay as the feed wrote them: the page escapes them.
        {"quotes in link and status",
         Item(QStringLiteral("It's here"), QStringLiteral("Say 'hi'; then go"),
              QStringLiteral("https://example.com/it's")),
         true, "It's here", "https://example.com/it's", "Say 'hi'; then go"},
        {"text in UTF-8", Item(QStringLiteral("Caf\u00e9 \u2013 \u6771\u4eac"), QString()), true,
         "Caf\xc3\xa9 \xe2\x80\x93 \xe6\x9d\xb1\xe4\xba\xac", "", ""},
    };
    for (const Case &c : cases) {
        // A fresh headline for each case, so nothing carries over between cases. When Map returns
        // false, no field is checked.
        FeedHeadline h;
        EXPECT_EQ(FeedMapping::Map(c.item, h), c.mapped) << c.what;
        if (!c.mapped)
            continue;
        EXPECT_EQ(h.url, c.url) << c.what;
        EXPECT_EQ(h.status, c.status) << c.what;
        EXPECT_EQ(h.text, c.text) << c.what;
    }

    FeedHeadline h;
    // The status is measured in characters after the round trip through UTF-8. The cut must end on
    // a whole word followed by an ellipsis.
    ASSERT_TRUE(FeedMapping::Map(Item(QStringLiteral("T"), longSummary), h));
    EXPECT_LE(QString::fromStdString(h.status).size(), FeedMapping::kStatusLength);
    EXPECT_TRUE(QString::fromStdString(h.status).endsWith(QStringLiteral("word\u2026")));
}

// The length counts characters, with a surrogate pair as one, and the ellipsis is one of them. For
// "one two three" with 10, the cut goes back to the last space within the allowed part, giving
// "one two…". With no space in "abcdefghijkl", the first four characters are kept. A text no
// longer than the length gets no ellipsis, and a length of 0 gives an empty string.
TEST(FeedMapping, ShortenCutsAtAWordAndNeverInsideACharacter)
{
    struct Case {
        const char *what;
        QString text;
        int length;
        QString expected;
    };
    const QString clef = QStringLiteral("\U0001D11E"); // two UTF-16 units
    const Case cases[] = {
        {"short", QStringLiteral("one two"), 10, QStringLiteral("one two")},
        {"exactly the length", QStringLiteral("one two"), 7, QStringLiteral("one two")},
        {"cut at the last space", QStringLiteral("one two three"), 10,
         QStringLiteral("one two\u2026")},
        {"one long word is cut inside", QStringLiteral("abcdefghijkl"), 5,
         QStringLiteral("abcd\u2026")},
        {"a surrogate pair counts as one", clef.repeated(6), 4, clef.repeated(3) + u'\u2026'},
        {"nothing allowed", QStringLiteral("abc"), 0, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FeedMapping::Shorten(c.text, c.length), c.expected) << c.what;
}

TEST(FeedMapping, DateIsTheLocalDayOfPublicationElseOfTheUpdate)
{
    // A POSIX rule needs no time-zone database; the runner sets the same for all its tests.
    qputenv("TZ", "PST+8");
    FeedItem item = Item(QStringLiteral("T"), QString());
    // 02:00 UTC on the 15th is still the 14th on the Pacific coast.
    item.updated = QDateTime(QDate(2026, 12, 20), QTime(12, 0), QTimeZone::utc());
    item.published = QDateTime(QDate(2026, 12, 15), QTime(2, 0), QTimeZone::utc());
    FeedHeadline h;
    ASSERT_TRUE(FeedMapping::Map(item, h));
    EXPECT_TRUE(h.hasDate);
    // The date holds the day only. The publication date wins over the update when both are
    // present.
    EXPECT_EQ(h.date, OleDateFromParts(2026, 12, 14));

    item.published = QDateTime();
    ASSERT_TRUE(FeedMapping::Map(item, h));
    EXPECT_EQ(h.date, OleDateFromParts(2026, 12, 20));

    // With neither date present, the earlier hasDate is cleared, since h is reused here.
    item.updated = QDateTime();
    ASSERT_TRUE(FeedMapping::Map(item, h));
    EXPECT_FALSE(h.hasDate);
}

// This is the Latin-1 feed that the reader tests also use. Its single item's text and status come
// out as UTF-8 bytes.
TEST(FeedMapping, ALatin1FeedReachesTheProjectAsUtf8)
{
    const FeedReader::Result read = FeedReader().ReadFile(
        QStringLiteral(TICKORA_FEEDS_TEST_DATA "/latin1-rss.xml"));
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    const std::vector<FeedHeadline> headlines = FeedMapping::Headlines(read.feed);
    ASSERT_EQ(headlines.size(), 1u);
    EXPECT_EQ(headlines[0].text, "Cr\xc3\xaapes \xc3\xa0 2 \xc2\xa3 \xc2\xbd prix");
    EXPECT_EQ(headlines[0].status, "Jusqu'\xc3\xa0 dimanche \xe2\x80\x93 venez t\xc3\xb4t.");
}

} // namespace
} // namespace tickora
