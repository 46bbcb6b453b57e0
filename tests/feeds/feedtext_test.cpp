// Text from feeds made into one plain line: what blog platforms put in titles and descriptions.
#include "feeds/feeddate.h"
#include "feeds/feedtext.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using tickora::FeedDate;
using tickora::FeedText;

// One input for FeedText::FromHtml and the exact line it must return. Both are read with
// QString::fromUtf8, so a case may spell a character by its UTF-8 bytes, as the U+FFFD replacement
// is spelled \xEF\xBF\xBD below.
struct TextCase {
    const char *html;
    const char *expected;
};

// TEST_P needs a fixture deriving from TestWithParam, and it needs nothing else; GetParam() hands
// each run one TextCase.
class FeedTextFromHtml : public ::testing::TestWithParam<TextCase>
{};

TEST_P(FeedTextFromHtml, GivesOnePlainLine)
{
    // On failure gtest prints both QStrings through PrintTo from qstringprinter.h, so the message
    // shows the text rather than raw bytes.
    EXPECT_EQ(FeedText::FromHtml(QString::fromUtf8(GetParam().html)),
              QString::fromUtf8(GetParam().expected));
}

// Each Values entry runs GivesOnePlainLine once, in the order written. Reading the pairs: "&amp"
// without a semicolon stays as written, while &#0;, the lone surrogate &#xD800; and an
// out-of-range number each become U+FFFD. &#146; comes out as the right single quote. &nbsp; and
// runs of whitespace fold into one space and are trimmed at both ends. Control characters and the
// soft hyphen vanish. A ">" inside a quoted attribute does not end the tag, and a "<" that starts
// no tag is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedTextFromHtml,
    ::testing::Values(
        TextCase{"Tom &amp; Jerry", "Tom & Jerry"},
        // Block elements and <br> separate words; inline ones do not.
        TextCase{"<p>First</p><p>Second</p>", "First Second"},
        TextCase{"one<br>two<br/>three", "one two three"},
        TextCase{"<b>bold</b>face and <a href=\"x\">link</a>s", "boldface and links"},
        // Decoded markup is text, not a tag to remove again.
        TextCase{"&lt;b&gt;not a tag&lt;/b&gt;", "<b>not a tag</b>"},
        TextCase{"5 < 6 and 7 > 3", "5 < 6 and 7 > 3"}, TextCase{"a <b", "a <b"},
        TextCase{"<a title=\"x > y\" href='a>b'>quoted</a>", "quoted"},
        TextCase{"<script>document.write('<p>no</p>')</script>Hi<style>p{}</style>!", "Hi!"},
        TextCase{"<!-- a <p> comment -->Hi", "Hi"}, TextCase{"Hi<!-- never closed", "Hi"},
        TextCase{"caf&eacute; &euro;5 &mdash; wait&hellip; &copy;", "café €5 — wait… ©"},
        TextCase{"it&#8217;s &#x2019; &#146; &#X1F600;", "it’s ’ ’ 😀"},
        // References to nothing: unknown names stay as written, impossible numbers are replaced.
        TextCase{"&unknown; &amp &#; &", "&unknown; &amp &#; &"},
        TextCase{"a&#0;b &#xD800; &#99999999999;",
                 "a\xEF\xBF\xBD"
                 "b \xEF\xBF\xBD \xEF\xBF\xBD"},
        TextCase{"&nbsp; Lead&nbsp;&nbsp;text\n\t\r\n end &#10;", "Lead text end"},
        TextCase{"bell&#7;\x01 and soft&shy;hyphen", "bell and softhyphen"},
        TextCase{"<img src=x alt=y>Photo<hr>", "Photo"}));

// FromPlain trims the text and folds whitespace, including the U+2028 line separator and the
// no-break space, into single spaces. It decodes no references and strips no tags, so "&amp;" and
// "<b>" survive as written.
TEST(FeedTextFromPlain, KeepsMarkupAsText)
{
    EXPECT_EQ(FeedText::FromPlain(QStringLiteral("  A &amp; <b>B</b>\n\u2028 C\u00a0 ")),
              QStringLiteral("A &amp; <b>B</b> C"));
}

// Both date suites share this case type. utc is the expected instant as Qt::ISODate prints it in
// UTC, for example "2026-12-14T16:55:00Z".
struct DateCase {
    const char *text;
    const char *utc; // ISO, or empty for an invalid date
};

class FeedDateFromRfc822 : public ::testing::TestWithParam<DateCase>
{};

TEST_P(FeedDateFromRfc822, ReadsWhatFeedsWrite)
{
    // fromLatin1 is enough because every date case is ASCII.
    const QDateTime parsed = FeedDate::FromRfc822(QString::fromLatin1(GetParam().text));
    // An empty expectation means the text must be rejected. Streaming the parsed value makes a
    // wrongly accepted date show what it was read as.
    if (*GetParam().utc == '\0') {
        EXPECT_FALSE(parsed.isValid()) << parsed.toString(Qt::ISODate).toStdString();
    } else {
        // ASSERT ends this run on an invalid result, so an invalid value is never compared below.
        ASSERT_TRUE(parsed.isValid());
        // Comparing in UTC checks only the instant, whatever zone the parser attached. For
        // example, "14 Dec 26 17:55 +0100" is read as year 2026, and 17:55 minus one hour gives
        // 16:55Z.
        EXPECT_EQ(parsed.toUTC().toString(Qt::ISODate), QString::fromLatin1(GetParam().utc));
    }
}

// Every valid case is the same instant: EST is 11:55 plus 5 h, PDT is 09:55 plus 7 h, and +05:30
// is 22:25 minus 5:30. An ISO 8601 form is accepted here as well. February 31, an unknown month
// name, a word and the empty string are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedDateFromRfc822,
    ::testing::Values(DateCase{"Mon, 14 Dec 2026 16:55:00 +0000", "2026-12-14T16:55:00Z"},
                      DateCase{"Mon, 14 Dec 2026 16:55:00 GMT", "2026-12-14T16:55:00Z"},
                      DateCase{"Mon, 14 Dec 2026 16:55:00 Z", "2026-12-14T16:55:00Z"},
                      // The weekday is wrong: feeds get it wrong, the date still counts.
                      DateCase{"Fri, 14 Dec 2026 11:55:00 EST", "2026-12-14T16:55:00Z"},
                      DateCase{"14 Dec 26 17:55 +0100", "2026-12-14T16:55:00Z"},
                      DateCase{"Mon, 14 December 2026 09:55:00 PDT", "2026-12-14T16:55:00Z"},
                      DateCase{"Mon, 14 Dec 2026 22:25:00 +05:30", "2026-12-14T16:55:00Z"},
                      DateCase{"2026-12-14T17:55:00+01:00", "2026-12-14T16:55:00Z"},
                      DateCase{"Mon, 31 Feb 2026 10:00:00 GMT", ""},
                      DateCase{"Mon, 14 Foo 2026 10:00:00 GMT", ""}, DateCase{"yesterday", ""},
                      DateCase{"", ""}));

class FeedDateFromIso8601 : public ::testing::TestWithParam<DateCase>
{};

TEST_P(FeedDateFromIso8601, ReadsRfc3339)
{
    const QDateTime parsed = FeedDate::FromIso8601(QString::fromLatin1(GetParam().text));
    // As in the RFC 822 suite, an empty utc marks text that must give an invalid QDateTime.
    if (*GetParam().utc == '\0') {
        EXPECT_FALSE(parsed.isValid());
    } else {
        ASSERT_TRUE(parsed.isValid());
        EXPECT_EQ(parsed.toUTC().toString(Qt::ISODate), QString::fromLatin1(GetParam().utc));
    }
}

// Qt::ISODate prints no milliseconds, so the .250 and .123456 cases only show that fractions of
// any length parse. Surrounding spaces, a space separator and a lowercase t and z are accepted,
// and month 13 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedDateFromIso8601,
    ::testing::Values(DateCase{"2026-12-14T18:55:00+02:00", "2026-12-14T16:55:00Z"},
                      DateCase{" 2026-12-14T16:55:00.250Z ", "2026-12-14T16:55:00Z"},
                      DateCase{"2026-12-14T16:55:00.123456Z", "2026-12-14T16:55:00Z"},
                      DateCase{"2026-12-14 16:55:00Z", "2026-12-14T16:55:00Z"},
                      DateCase{"2026-12-14t16:55:00z", "2026-12-14T16:55:00Z"},
                      DateCase{"2026-13-01T00:00:00Z", ""}, DateCase{"soon", ""}));

} // namespace
