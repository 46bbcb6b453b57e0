// The archive's byte encoding: integers, dates, the three string length prefixes and their
// boundaries, the wide (UTF-16) form, and a reader that stops safely at the end of its bytes.
#include "core/archivelister.h"
#include "core/archivereader.h"
#include "core/archivewriter.h"
#include "support/readersource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace tickora {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const std::string &s)
{
    ArchiveWriter w;
    w.WriteString(s);
    return w.TakeBytes();
}

TEST(ArchiveTest, StringPrefixesAtEveryBoundary)
{
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>('a' + i % 26);
        const Bytes bytes = Written(text);
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix);
        ArchiveReader r(bytes);
        EXPECT_EQ(r.ReadString(), text);
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(r.Remaining(), 0u);
        ArchiveReader f(bytes);
        std::string field = "an earlier value";
        f.String("s", field);
        EXPECT_EQ(field, text);
    }
}

// A writer with a sink hands on the bytes the in-memory writer holds, in pieces, whatever the
// sizes of the values that cross a piece's end; a sink that refuses stops the writing.
TEST(ArchiveTest, SinkGetsTheSameBytesInPiecesAndARefusalSticks)
{
    auto writeAll = [](ArchiveWriter &w) {
        const std::string small = "Headline text";
        const std::string huge(3 << 20, 'h'); // longer than a piece
        for (int i = 0; i < 150000; ++i) {
            w.WriteInt(i);
            w.WriteString(small);
            if (i == 70000)
                w.WriteString(huge);
        }
        w.WriteString(std::string(300, 'm'));
    };
    ArchiveWriter whole;
    writeAll(whole);

    Bytes pieces;
    int calls = 0;
    ArchiveWriter streamed([&](const std::uint8_t *data, std::size_t size) {
        pieces.insert(pieces.end(), data, data + size);
        ++calls;
        return true;
    });
    writeAll(streamed);
    EXPECT_TRUE(streamed.Finish());
    EXPECT_EQ(pieces, whole.Bytes());
    EXPECT_GT(calls, 2);
    EXPECT_TRUE(streamed.Bytes().empty());
    // The huge text went to the sink as it was, never into the writer's own buffer as well.
    EXPECT_LT(streamed.Bytes().capacity(), std::size_t(2) << 20);

    int refusedCalls = 0;
    ArchiveWriter refused([&](const std::uint8_t *, std::size_t) {
        ++refusedCalls;
        return false;
    });
    writeAll(refused);
    EXPECT_FALSE(refused.Finish());
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refusedCalls, 1) << "nothing is offered after the first refusal";
}

TEST(ArchiveTest, WideStringsAreReadAsUtf8)
{
    struct Case {
        const char *what;
        Bytes bytes;
        std::string text;
    };
    const Case cases[] = {
        {"ascii", {0xFF, 0xFE, 0xFF, 0x02, 'H', 0, 'i', 0}, "Hi"},
        {"latin and euro",
         {0xFF, 0xFE, 0xFF, 0x02, 0xE9, 0x00, 0xAC, 0x20},
         "\xC3\xA9\xE2\x82\xAC"},
        {"surrogate pair", {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
        {"lone surrogate", {0xFF, 0xFE, 0xFF, 0x01, 0x3D, 0xD8}, "\xEF\xBF\xBD"},
        {"high surrogate before a letter",
         {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 'A', 0},
         "\xEF\xBF\xBD"
         "A"},
        {"lone low surrogate", {0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xDC}, "\xEF\xBF\xBD"},
        {"empty", {0xFF, 0xFE, 0xFF, 0x00}, ""},
        {"16-bit inner length", {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 'Z', 0}, "Z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveReader r(c.bytes);
        EXPECT_EQ(r.ReadString(), c.text);
        EXPECT_TRUE(r.Ok()) << r.Error();
        EXPECT_EQ(r.Remaining(), 0u);
        // A field is read in place: what it held before is replaced, not added to.
        ArchiveReader f(c.bytes);
        std::string field = "an earlier value of the field, longer than any case";
        f.String("s", field);
        EXPECT_EQ(field, c.text);
        // The room made for the text before it is converted is exactly its length.
        const std::size_t units = (c.bytes.size() - (c.bytes[3] == 0xFF ? 6 : 4)) / 2;
        EXPECT_EQ(Utf8LengthOfUtf16(c.bytes.data() + c.bytes.size() - 2 * units, units),
                  c.text.size());
    }
}

TEST(ArchiveTest, IntegersColoursAndDatesRoundTripLittleEndian)
{
    ArchiveWriter w;
    std::int32_t negative = -2;
    Color colour = 0x88BD88;
    OleDate date{OleDate::Null, 36526.75};
    w.Int("n", negative);
    w.Colour("c", colour);
    w.Date("d", date);
    const Bytes expectedStart = {0xFE, 0xFF, 0xFF, 0xFF, 0x88, 0xBD, 0x88, 0x00, 0x02, 0, 0, 0};
    ASSERT_EQ(w.Bytes().size(), 20u);
    EXPECT_EQ(Bytes(w.Bytes().begin(), w.Bytes().begin() + 12), expectedStart);

    ArchiveReader r(w.Bytes());
    std::int32_t n = 0;
    Color c = 0;
    OleDate d;
    r.Int("n", n);
    r.Colour("c", c);
    r.Date("d", d);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(n, -2);
    EXPECT_EQ(c, colour);
    EXPECT_EQ(d, date);
}

TEST(ArchiveTest, ReadsPastTheEndFailOnceAndLeaveFieldsAlone)
{
    struct Case {
        const char *what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"no bytes", {}},
        {"text of one byte without the byte", {0x01}},
        {"string longer than the bytes", {0x05, 'a', 'b'}},
        {"16-bit length past the end", {0xFF, 0x00, 0x10, 'a'}},
        {"32-bit length of four billion", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"wide length past the end", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"prefix cut short", {0xFF, 0x10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveReader r(c.bytes);
        std::string s = "kept";
        r.String("s", s);
        std::int32_t n = 42;
        r.Int("n", n);
        EXPECT_FALSE(r.Ok());
        EXPECT_FALSE(r.Error().empty());
        EXPECT_EQ(s, "kept");
        EXPECT_EQ(n, 42);
        // The first error sticks even though a later read would have had bytes.
        const std::string first = r.Error();
        r.ReadInt();
        EXPECT_EQ(r.Error(), first);
    }
}

// A reader over a source (a file read as it goes) yields what a reader over all the bytes does,
// whatever pieces the source hands out: texts across the refills, texts longer than the reader's
// window in both forms, and a source that ends before the size it was given.
TEST(ArchiveTest, AReaderOverASourceReadsAsOneOverAllTheBytes)
{
    // Wide text of `units` units cycling through ASCII, Latin, CJK and a surrogate pair.
    auto wide = [](std::uint32_t units) {
        Bytes out = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF};
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<std::uint8_t>(units >> shift));
        const std::uint16_t cycle[] = {'a', 0xE9, 0x65E5, 0xD83D, 0xDE00};
        for (std::uint32_t i = 0; i < units; ++i) {
            out.push_back(static_cast<std::uint8_t>(cycle[i % 5] & 0xFF));
            out.push_back(static_cast<std::uint8_t>(cycle[i % 5] >> 8));
        }
        return out;
    };
    ArchiveWriter w;
    const std::size_t lengths[] = {0, 7, 300, 70000, 250000, std::size_t(3) << 20};
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        std::int32_t n = static_cast<std::int32_t>(i) - 3;
        w.Int("n", n);
        std::string text(lengths[i], static_cast<char>('a' + i));
        w.String("s", text);
    }
    Bytes bytes = w.TakeBytes();
    for (std::uint32_t units : {3u, 200000u, 900001u}) {
        const Bytes text = wide(units);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    constexpr std::size_t fields = std::size(lengths) * 2 + 3;
    auto readAll = [](ArchiveReader &r) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < fields; ++i) {
            if (i < fields - 3 && i % 2 == 0)
                out.push_back(std::to_string(r.ReadInt()));
            else
                out.push_back(r.ReadString());
        }
        return out;
    };
    ArchiveReader whole(bytes);
    const std::vector<std::string> expected = readAll(whole);
    ASSERT_TRUE(whole.Ok()) << whole.Error();

    for (std::size_t piece : {std::size_t(1), std::size_t(4093), std::size_t(1) << 30}) {
        SCOPED_TRACE(piece);
        ArchiveReader r(BytesSource(bytes, piece), bytes.size());
        EXPECT_EQ(r.Remaining(), bytes.size());
        EXPECT_EQ(readAll(r), expected);
        EXPECT_TRUE(r.Ok()) << r.Error();
        EXPECT_EQ(r.Remaining(), 0u);
        EXPECT_EQ(r.Position(), bytes.size());
    }

    // A source that ends early (a file cut short while it is read): the reader fails where the
    // bytes stop, and the field being read keeps its value.
    for (std::size_t cut : {std::size_t(2), bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        ArchiveReader r(BytesSource(bytes, bytes.size(), cut), bytes.size());
        std::string field = "kept";
        while (r.Ok()) {
            field = "kept";
            r.String("s", field);
        }
        EXPECT_EQ(field, "kept");
        EXPECT_NE(r.Error().find("ends inside"), std::string::npos) << r.Error();
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

// The fields a node transfers (numbers, colours, compact texts) read the same whole, through a
// source in any pieces, and up to where a source cut short ends: texts with a one-byte length
// and longer ones, across refills of the window, and the field being read keeps its value.
TEST(ArchiveTest, NodeFieldsReadAlikeWholeInPiecesAndCutShort)
{
    const std::size_t lengths[] = {0, 1, 254, 255, 4096, 4097, 300000};
    ArchiveWriter w;
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        std::int32_t n = -static_cast<std::int32_t>(i) * 70001;
        Color c = 0x00A0B0C0u + static_cast<Color>(i);
        ArenaText t(std::string(lengths[i], static_cast<char>('a' + i)));
        w.Int("n", n);
        w.Colour("c", c);
        w.String("t", t);
    }
    const Bytes bytes = w.TakeBytes();
    struct Fields {
        std::vector<std::int32_t> numbers;
        std::vector<Color> colours;
        std::vector<std::string> texts;
        bool operator==(const Fields &o) const
        {
            return numbers == o.numbers && colours == o.colours && texts == o.texts;
        }
    };
    // Reads until the reader fails or every field is in; a field that fails stays "kept".
    auto readAll = [&lengths](ArchiveReader &r) {
        Fields f;
        for (std::size_t i = 0; i < std::size(lengths) && r.Ok(); ++i) {
            std::int32_t n = 7;
            Color c = 7;
            ArenaText t("kept");
            r.Int("n", n);
            r.Colour("c", c);
            r.String("t", t);
            f.numbers.push_back(n);
            f.colours.push_back(c);
            f.texts.push_back(t.str());
        }
        return f;
    };
    ArchiveReader whole(bytes);
    const Fields expected = readAll(whole);
    ASSERT_TRUE(whole.Ok()) << whole.Error();
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        EXPECT_EQ(expected.numbers[i], -static_cast<std::int32_t>(i) * 70001);
        EXPECT_EQ(expected.colours[i], 0x00A0B0C0u + i);
        EXPECT_EQ(expected.texts[i], std::string(lengths[i], static_cast<char>('a' + i)));
    }
    for (std::size_t piece : {std::size_t(1), std::size_t(3), std::size_t(4093)}) {
        SCOPED_TRACE(piece);
        ArchiveReader r(BytesSource(bytes, piece), bytes.size());
        EXPECT_TRUE(readAll(r) == expected);
        EXPECT_TRUE(r.Ok()) << r.Error();
        EXPECT_EQ(r.Remaining(), 0u);
    }
    // Cut inside a number, a colour, a text's length and a text's characters.
    for (std::size_t cut :
         {std::size_t(2), std::size_t(6), std::size_t(9), std::size_t(270), bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        ArchiveReader r(BytesSource(bytes, 4093, cut), bytes.size());
        const Fields got = readAll(r);
        EXPECT_FALSE(r.Ok());
        ASSERT_FALSE(got.texts.empty());
        const std::size_t last = got.texts.size() - 1;
        for (std::size_t i = 0; i < last; ++i)
            EXPECT_EQ(got.texts[i], expected.texts[i]);
        // The field the bytes ran out in, and those after it, keep their values.
        const bool numberRead = got.numbers[last] == expected.numbers[last];
        const bool colourRead = got.colours[last] == expected.colours[last];
        EXPECT_TRUE(numberRead || got.numbers[last] == 7);
        EXPECT_TRUE(colourRead || got.colours[last] == 7);
        EXPECT_TRUE(numberRead || !colourRead);
        EXPECT_EQ(got.texts[last], "kept");
    }
}

TEST(ArchiveTest, ListerKeepsTheNameApartAndFieldsInOrder)
{
    ArchiveLister l;
    std::string name = "Timer";
    std::int32_t number = 3;
    Color colour = 0xFF;
    OleDate date{OleDate::Valid, 1.5};
    std::string text = "t";
    l.String("name", name);
    l.Int("timerNumber", number);
    l.Colour("color", colour);
    l.Date("when", date);
    l.String("text", text);
    EXPECT_TRUE(l.IsStoring());
    EXPECT_TRUE(l.hasName);
    EXPECT_EQ(l.name, "Timer");
    ASSERT_EQ(l.fields.size(), 4u);
    EXPECT_EQ(l.fields[0].key, "timerNumber");
    EXPECT_EQ(l.fields[0].number, 3);
    EXPECT_EQ(l.fields[1].kind, ListedField::Kind::Colour);
    EXPECT_EQ(l.fields[2].date, date);
    EXPECT_EQ(l.fields[3].text, "t");
}

} // namespace
} // namespace tickora
