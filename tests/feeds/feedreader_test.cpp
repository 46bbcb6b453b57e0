// Feeds of the shapes real sites publish, read into items; and the bad ones, each refused with
// one clear message.
#include "feeds/feedreader.h"
#include "qstringprinter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tickora::Feed;
using tickora::FeedItem;
using tickora::FeedLimits;
using tickora::FeedReader;

// Full path of a file in the test data directory that the build passes in as
// TICKORA_FEEDS_TEST_DATA.
QString Data(const char *name)
{
    return QStringLiteral(TICKORA_FEEDS_TEST_DATA "/") + QString::fromLatin1(name);
}

// A file that cannot be opened fails the test but still returns an empty array, so the caller goes
// on.
QByteArray DataBytes(const char *name)
{
    QFile file(Data(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Dates are compared as UTC ISO text, for example 2026-12-14T09:30:00Z, whatever offset the feed
// wrote. An invalid date reads "(none)", so a missing date shows plainly in a failure.
QString Utc(const QDateTime &date)
{
    return date.isValid() ? date.toUTC().toString(Qt::ISODate) : QStringLiteral("(none)");
}

// Expected texts are written as UTF-8 literals, such as the dashes and curly quotes below.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// What one item should read as; empty dates mean the feed gives none.
struct Expected {
    const char *title;
    const char *link;
    const char *summary;
    const char *published;
    const char *updated;
    const char *id;
};

// The item count must match before any item is compared, and SCOPED_TRACE adds the item's index to
// each failure. Every field is compared, so an empty expected string means the item's field must
// be empty.
void ExpectItems(const Feed &feed, const std::vector<Expected> &expected)
{
    ASSERT_EQ(feed.items.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        const FeedItem &item = feed.items[qsizetype(i)];
        EXPECT_EQ(item.title, U(expected[i].title));
        EXPECT_EQ(item.link, U(expected[i].link));
        EXPECT_EQ(item.summary, U(expected[i].summary));
        EXPECT_EQ(Utc(item.published),
                  *expected[i].published ? U(expected[i].published) : QStringLiteral("(none)"));
        EXPECT_EQ(Utc(item.updated),
                  *expected[i].updated ? U(expected[i].updated) : QStringLiteral("(none)"));
        EXPECT_EQ(item.id, U(expected[i].id));
    }
}

TEST(FeedReaderFormats, BlogPlatformRssWithCdataAndEntities)
{
    // The address stands for where the file was downloaded from; relative links resolve against
    // it.
    const FeedReader::Result read = FeedReader().ReadFile(
        Data("blog-rss2.xml"), QUrl(QStringLiteral("https://harbour.example.org/feed/")));
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    EXPECT_EQ(read.feed.format, Feed::Format::Rss);
    EXPECT_EQ(read.feed.title, U("Harbour Town – News & Notes"));
    // The channel's <link>, not the atom:link to the feed itself.
    EXPECT_EQ(read.feed.link, U("https://harbour.example.org"));
    // Items keep the feed's order. Each id is the guid as written, whether it is an address or a
    // plain name.
    ExpectItems(
        read.feed,
        {{"Ferry & bus timetables change on Monday",
          "https://harbour.example.org/2026/12/14/ferry-timetables/",
          "The winter timetable starts on Monday. Boats leave every 40 minutes – buses meet each "
          "one. The post Ferry timetables appeared first on Harbour Town.",
          "2026-12-14T09:30:00Z", "", "https://harbour.example.org/?p=1234"},
         // No <link>: the guid is a permalink by default. Escaped markup in the title is removed,
         // doubly escaped text in the description is text.
         {"Mayor’s new plan for the quay", "https://harbour.example.org/2026/12/13/quay-plan/",
          "A short one & plain.", "2026-12-13T18:05:00Z", "",
          "https://harbour.example.org/2026/12/13/quay-plan/"},
         // A script address is never a headline's link; with no description the content is
         // the summary, its script gone.
         {"Lifeboat open day", "", "Open day Come and see the boat", "2026-12-12T13:00:00Z", "",
          "lifeboat-open-day"}});
}

// In RSS 1.0 the items follow the channel element instead of nesting in it, and they are still
// read in order. The second item's summary is empty, and its link keeps a query string that its id
// lacks.
TEST(FeedReaderFormats, Rss10RdfWithItemsBesideTheChannel)
{
    const FeedReader::Result read = FeedReader().ReadFile(
        Data("rss1-rdf.xml"), QUrl(QStringLiteral("https://science.example.net/rss")));
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    EXPECT_EQ(read.feed.format, Feed::Format::RssRdf);
    EXPECT_EQ(read.feed.title, U("Science Desk"));
    ExpectItems(
        read.feed,
        {{"Comet seen from the north", "https://science.example.net/a/comet",
          "Visible before dawn.", "2026-12-14T05:15:00Z", "",
          "https://science.example.net/a/comet"},
         {"Moss grows faster than thought", "https://science.example.net/a/moss?ref=rss&v=2", "",
          "2026-12-13T21:00:00Z", "", "https://science.example.net/a/moss"}});
}

// Relative links are resolved through every xml:base in scope and then through the file's address.
// The first item has both dates; the others have only an update.
TEST(FeedReaderFormats, AtomWithXmlBaseAndRelativeLinks)
{
    const FeedReader::Result read = FeedReader().ReadFile(
        Data("atom-base.xml"), QUrl(QStringLiteral("https://www.example.com/feeds/atom.xml")));
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    EXPECT_EQ(read.feed.format, Feed::Format::Atom);
    EXPECT_EQ(read.feed.title, U("City & Region"));
    EXPECT_EQ(read.feed.link, U("https://www.example.com/section/"));
    ExpectItems(read.feed,
                {// xml:base of the feed ("/section/") and of the entry ("2026/") both apply; the
                 // alternate link wins over the enclosure written before it.
                 {"Bridge reopens after repairs",
                  "https://www.example.com/section/2026/bridge-reopens.html",
                  "Traffic flows again. Both lanes open.", "2026-12-14T10:00:00Z",
                  "2026-12-14T10:30:00Z", "tag:example.com,2026:bridge"},
                 // The link's own xml:base replaces the inherited one.
                 {"Market moves to the square", "https://other.example.com/x/market.html",
                  "From January on.", "", "2026-12-13T09:00:00Z", "tag:example.com,2026:market"},
                 {"Tram line 3", "https://www.example.com/section/tram", "", "",
                  "2026-12-12T09:00:00Z", "tag:example.com,2026:tram"}});
}

// Without an address, nothing absolute heads the chain. The inherited bases still combine to a
// path from the root, while a link whose own xml:base is absolute comes out whole.
TEST(FeedReaderFormats, RelativeLinksWithoutAnAddressStayRelative)
{
    const FeedReader::Result read = FeedReader().ReadFile(Data("atom-base.xml"));
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    ASSERT_EQ(read.feed.items.size(), 3);
    EXPECT_EQ(read.feed.items[0].link, U("/section/2026/bridge-reopens.html"));
    EXPECT_EQ(read.feed.items[1].link, U("https://other.example.com/x/market.html"));
}

// The third item has no title; the reader leaves its title empty rather than filling it from the
// item's text.
TEST(FeedReaderFormats, JsonFeed)
{
    const FeedReader::Result read = FeedReader().ReadFile(
        Data("jsonfeed.json"), QUrl(QStringLiteral("https://kim.example.io/feed.json")));
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    EXPECT_EQ(read.feed.format, Feed::Format::JsonFeed);
    EXPECT_EQ(read.feed.title, U("Microblog of Kim"));
    EXPECT_EQ(read.feed.link, U("https://kim.example.io/"));
    ExpectItems(read.feed,
                {{"First snow of the year", "https://kim.example.io/2026/12/14/snow",
                  "It is snowing & cold.", "2026-12-14T16:00:00Z", "2026-12-14T16:10:00Z",
                  "https://kim.example.io/2026/12/14/snow"},
                 // JSON Feed titles are plain text: "<together>" is not a tag.
                 {"Read this: A & B <together>", "https://kim.example.io/elsewhere/article",
                  "Worth reading.", "", "", "2"},
                 {"", "https://kim.example.io/notes/3", "A note without a title.", "", "", "3"}});
}

// No address is given, yet the link comes out absolute and percent-encoded. The empty id means the
// item carries none.
TEST(FeedReaderFormats, Latin1Feed)
{
    const FeedReader::Result read = FeedReader().ReadFile(Data("latin1-rss.xml"));
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    EXPECT_EQ(read.feed.title, U("Café du Port"));
    ExpectItems(read.feed,
                {{"Crêpes à 2 £ ½ prix", "http://cafe.example.fr/cr%C3%AApes",
                  "Jusqu'à dimanche – venez tôt.", "2026-12-14T09:00:00Z", "", ""}});
}

TEST(FeedReaderFormats, Rss091WithEntitiesFromItsDtd)
{
    // Old feeds name the Netscape DTD and use its HTML entities, which the XML reader cannot
    // resolve without fetching it.
    const QByteArray rss =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS 0.91//EN\"\n"
        " \"http://my.netscape.com/publish/formats/rss-0.91.dtd\">\n"
        "<rss version=\"0.91\"><channel><title>Old&nbsp;News</title>"
        "<item><title>Caf&eacute; opens &mdash; at last</title><link>http://old.example/1</link>"
        "</item></channel></rss>";
    // Read takes the bytes without an address. The DTD named in the feed is not fetched, yet the
    // entities it defines resolve.
    const FeedReader::Result read = FeedReader().Read(rss);
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    EXPECT_EQ(read.feed.title, U("Old News"));
    ASSERT_EQ(read.feed.items.size(), 1);
    EXPECT_EQ(read.feed.items[0].title, U("Café opens — at last"));
}

TEST(FeedReaderFormats, Utf16FeedWithByteOrderMark)
{
    // The declaration says UTF-16, and the bytes built below carry it: FF FE, the little-endian
    // byte order mark, then two bytes per UTF-16 unit.
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><rss version=\"2.0\"><channel>"
        "<item><title>\u00dcber \u65e5\u672c</title></item></channel></rss>");
    QByteArray bytes("\xFF\xFE");
    // text.size() counts UTF-16 units, which is why the byte count is twice that.
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const FeedReader::Result read = FeedReader().Read(bytes);
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    ASSERT_EQ(read.feed.items.size(), 1);
    EXPECT_EQ(read.feed.items[0].title, U("Über 日本"));
}

// name becomes the test name's suffix.
struct BadCase {
    const char *name;
    QByteArray bytes;
    const char *message; // the whole message, or its start when it ends in "…"
};

class FeedReaderBad : public ::testing::TestWithParam<BadCase>
{};

// Every failure must leave the item list empty. A message ending in "…" is compared by its start
// only, since the position that follows it varies.
TEST_P(FeedReaderBad, GivesOneClearMessage)
{
    const FeedReader::Result read = FeedReader().Read(GetParam().bytes);
    ASSERT_FALSE(read.Ok());
    EXPECT_TRUE(read.feed.items.isEmpty());
    QString expected = U(GetParam().message);
    if (expected.endsWith(u'…')) {
        expected.chop(1);
        EXPECT_TRUE(read.error.startsWith(expected)) << read.error.toStdString();
    } else {
        EXPECT_EQ(read.error, expected);
    }
}

// Keeps the first two thirds of a data file, using integer arithmetic: 900 bytes give 600, so the
// feed is cut off partway.
QByteArray Truncated(const char *name)
{
    const QByteArray whole = DataBytes(name);
    return whole.left(whole.size() * 2 / 3);
}

// Shared by every input that is not a feed of a known kind.
const char *const kNotAFeed = "The file is not a feed (RSS, Atom or JSON Feed).";

// The Binary bytes take an explicit length of 16 because they hold NUL bytes, and the plain
// constructor would stop at the first one. Bytes not valid in the declared encoding, or in UTF-8
// when nothing is declared, get their own message. XML damage is reported by line and column, JSON
// damage by byte offset. The deep inputs open 200000 levels and never close them. The entity case
// nests references ten at a time.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedReaderBad,
    ::testing::Values(
        BadCase{"Empty", "", kNotAFeed}, BadCase{"Blank", " \r\n\t", kNotAFeed},
        BadCase{"PlainText", "Hello, this is a plain text file.\n", kNotAFeed},
        BadCase{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), kNotAFeed},
        // A web page instead of its feed, even one that is not well-formed.
        BadCase{"HtmlPage",
                "<!DOCTYPE html>\n<html><head><title>News</title></head><body><p>Hi<br></body>"
                "</html>",
                kNotAFeed},
        BadCase{"OtherXml", "<?xml version=\"1.0\"?><note><to>Ann</to></note>", kNotAFeed},
        BadCase{"AtomElementsInNoNamespace", "<feed><entry><title>x</title></entry></feed>",
                kNotAFeed},
        BadCase{"OtherJson", "{\"name\": \"x\", \"items\": []}", kNotAFeed},
        BadCase{"JsonArray", "[1, 2]", kNotAFeed},
        BadCase{"JsonFeedItemsNotAList",
                "{\"version\": \"https://jsonfeed.org/version/1.1\", \"items\": {}}", kNotAFeed},
        BadCase{"TruncatedRss", Truncated("blog-rss2.xml"), "The feed ends before it is complete."},
        BadCase{"TruncatedAtom", Truncated("atom-base.xml"),
                "The feed ends before it is complete."},
        BadCase{"TruncatedJson", Truncated("jsonfeed.json"),
                "The feed ends before it is complete."},
        // Only the closing tags are missing: every item was read, yet the feed is not whole.
        BadCase{"EndsAfterLastItem", "<rss version=\"2.0\"><channel><item><title>a</title></item>",
                "The feed ends before it is complete."},
        BadCase{"MismatchedTags",
                "<rss version=\"2.0\"><channel><item><title>a</item></channel></rss>",
                "The feed is damaged at line 1, column …"},
        BadCase{"HtmlEntityWithoutDtd",
                "<rss version=\"2.0\"><channel><title>a&nbsp;b</title></channel></rss>",
                "The feed is damaged at line 1, column …"},
        BadCase{"Latin1BytesDeclaredUtf8",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
                "<title>Caf\xe9</title></channel></rss>",
                "The feed's text is not in the encoding it declares (UTF-8)."},
        BadCase{"Latin1BytesUndeclared",
                "<rss version=\"2.0\"><channel><title>Caf\xe9</title></channel></rss>",
                "The feed's text is not in the encoding it declares (UTF-8)."},
        BadCase{"Latin1BytesInJson",
                "{\"version\": \"https://jsonfeed.org/version/1.1\", \"title\": \"Caf\xe9\"}",
                "The feed's text is not in the encoding it declares (UTF-8)."},
        BadCase{"UnknownEncoding",
                "<?xml version=\"1.0\" encoding=\"x-no-such-code\"?><rss version=\"2.0\"/>",
                "The feed is damaged at line 1, column …"},
        BadCase{"JsonSyntax", "{\"version\": \"https://jsonfeed.org/version/1.1\", items: []}",
                "The feed is damaged at byte …"},
        // Nesting deep enough to overflow a recursive reader's stack.
        BadCase{"DeepJson",
                "{\"version\": \"https://jsonfeed.org/version/1.1\", \"x\": "
                    + QByteArray("{\"a\": ").repeated(200000),
                "The feed is damaged at byte …"},
        BadCase{"DeepXml",
                "<rss version=\"2.0\"><channel><item><description>"
                    + QByteArray("<div>").repeated(200000),
                "The feed ends before it is complete."},
        // Nested entities that would expand to gigabytes: refused, not expanded.
        BadCase{"EntityExpansion",
                "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaa\">"
                "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;"
                "&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;"
                "&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                "<rss version=\"2.0\"><channel><title>&f;&f;&f;&f;&f;&f;&f;&f;</title></channel>"
                "</rss>",
                "The feed is damaged at line 1, column …"}),
    [](const ::testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

// A feed of each format with `count` items.
QByteArray FeedWithItems(Feed::Format format, int count)
{
    // Item titles run n0, n1 and so on up to count − 1. The RDF form puts the items after the
    // channel, as RSS 1.0 does. The JSON form puts a comma before each item except the first.
    QByteArray bytes;
    switch (format) {
    case Feed::Format::Rss:
        bytes = "<rss version=\"2.0\"><channel>";
        for (int i = 0; i < count; ++i)
            bytes += "<item><title>n" + QByteArray::number(i) + "</title></item>";
        return bytes + "</channel></rss>";
    case Feed::Format::RssRdf:
        bytes = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                "xmlns=\"http://purl.org/rss/1.0/\"><channel><title>c</title></channel>";
        for (int i = 0; i < count; ++i)
            bytes += "<item><title>n" + QByteArray::number(i) + "</title></item>";
        return bytes + "</rdf:RDF>";
    case Feed::Format::Atom:
        bytes = "<feed xmlns=\"http://www.w3.org/2005/Atom\">";
        for (int i = 0; i < count; ++i)
            bytes += "<entry><title>n" + QByteArray::number(i) + "</title></entry>";
        return bytes + "</feed>";
    case Feed::Format::JsonFeed:
        bytes = "{\"version\": \"https://jsonfeed.org/version/1.1\", \"items\": [";
        for (int i = 0; i < count; ++i)
            bytes += QByteArray(i ? "," : "") + "{\"title\": \"n" + QByteArray::number(i) + "\"}";
        return bytes + "]}";
    }
    // Reached only for a value outside the four formats, and then returns empty.
    return bytes;
}

// With maxItems at 3, a feed of exactly 3 items is read whole and in order. A fourth item refuses
// the whole feed, leaving no items. The last check shows that the default limit is 1000.
TEST(FeedReaderLimits, ItemsUpToTheLimitAreReadInOrderAndOneMoreIsRefused)
{
    for (const Feed::Format format :
         {Feed::Format::Rss, Feed::Format::RssRdf, Feed::Format::Atom, Feed::Format::JsonFeed}) {
        // Names the format by its number in each failure.
        SCOPED_TRACE(int(format));
        FeedLimits limits;
        limits.maxItems = 3;
        const FeedReader reader(limits);

        const FeedReader::Result full = reader.Read(FeedWithItems(format, 3));
        ASSERT_TRUE(full.Ok()) << full.error.toStdString();
        ASSERT_EQ(full.feed.items.size(), 3);
        EXPECT_EQ(full.feed.items[0].title, QStringLiteral("n0"));
        EXPECT_EQ(full.feed.items[2].title, QStringLiteral("n2"));

        const FeedReader::Result over = reader.Read(FeedWithItems(format, 4));
        EXPECT_EQ(over.error, QStringLiteral("The feed has more than 3 items."));
        EXPECT_TRUE(over.feed.items.isEmpty());
    }
    const FeedReader::Result many = FeedReader().Read(FeedWithItems(Feed::Format::Rss, 1001));
    EXPECT_EQ(many.error, QStringLiteral("The feed has more than 1000 items."));
}

// Each item line is 77 bytes, so a block of 8000 items is 616000 bytes, and about 86 writes pass
// 50 MB. The file is a whole, valid feed, so only its size can refuse it, against the default
// limit of 10 MB.
TEST(FeedReaderLimits, FiftyMegabyteFileIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("huge.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray item = "<item><title>Padding headline</title><link>http://example.com/"
                            "</link></item>\n";
    const QByteArray block = "<rss version=\"2.0\"><channel>" + item.repeated(8000);
    qint64 written = 0;
    while (written < 50 * 1024 * 1024)
        written += file.write(written == 0 ? block : item.repeated(8000));
    file.write("</channel></rss>\n");
    file.close();

    const FeedReader::Result read = FeedReader().ReadFile(path);
    EXPECT_EQ(read.error, QStringLiteral("The feed is larger than 10 MB and is not read."));
    EXPECT_TRUE(read.feed.items.isEmpty());
}

// The 100-item feed is 3134 bytes, past the 1000-byte limit, while the 2-item feed is 104 bytes
// and reads. Below 1 KB the limit is shown in bytes.
TEST(FeedReaderLimits, StreamIsRefusedOnceItPassesTheLimit)
{
    FeedLimits limits;
    limits.maxBytes = 1000;
    QByteArray bytes = FeedWithItems(Feed::Format::Rss, 100);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // ReadDevice takes the open buffer as a device, instead of a byte array or a file name.
    const FeedReader::Result read = FeedReader(limits).ReadDevice(buffer);
    EXPECT_EQ(read.error, QStringLiteral("The feed is larger than 1000 bytes and is not read."));

    const FeedReader::Result exact = FeedReader(limits).Read(FeedWithItems(Feed::Format::Rss, 2));
    EXPECT_TRUE(exact.Ok());
}

TEST(FeedReaderLimits, MissingFileIsNamed)
{
    // The fixed start of the message is followed by the system's reason.
    const FeedReader::Result read = FeedReader().ReadFile(QStringLiteral("/nonexistent/feed.xml"));
    EXPECT_TRUE(read.error.startsWith(QStringLiteral("The file could not be read: ")))
        << read.error.toStdString();
}

} // namespace
