// Project files older than version 1.10: which files take the old path, every conversion of the
// old settings and headline records, and old files that must be refused.
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "core/archivewriter.h"
#include "support/docfixture.h"
#include "support/sampleprojects.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tickora {
namespace {

// Loads old-format bytes made by BuildOldFile into the fixture's document and reaches the result
// through casts. The helpers below only make sense after a load that succeeded, because a refused
// load leaves no root node.
class OldImportTest : public DocFixture
{
protected:
    // A static_cast with no check, so the root must already be the loaded project. That holds
    // after Load, but not after a refused LoadFromBytes.
    ObjectProject *Project() { return static_cast<ObjectProject *>(doc().RootNode()); }
    // Row counts from 0 among the root's children in tree order, and it must be below ChildCount,
    // which the tests assert first.
    ObjectHeadline *Headline(int row)
    {
        return static_cast<ObjectHeadline *>(root()->Child(row)->GetNode());
    }
    // ASSERT_TRUE inside a void helper ends only this helper on failure. The calling test goes on,
    // and its later expectations report against whatever the document then holds.
    void Load(const OldProjectFile &file)
    {
        std::string error;
        ASSERT_TRUE(doc().LoadFromBytes(BuildOldFile(file), &error)) << error;
    }
};

// Everything not set here comes from OldProjectFile's defaults. Only the second record is changed,
// so each of its three fields can be told apart from the first record's converted values.
TEST_F(OldImportTest, SettingsAndHeadlinesAreConverted)
{
    OldProjectFile file;
    file.headlines[1].color = 0x00FF00;
    file.headlines[1].url = "";
    file.headlines[1].useCommenceDate = 1;
    Load(file);

    EXPECT_EQ(doc().fileVersion, "1.00");
    EXPECT_EQ(doc().fileBuild, "30");
    EXPECT_EQ(doc().htmlPath, "C:\\pages\\news.html");
    ObjectProject *p = Project();
    EXPECT_EQ(p->width, 320);
    EXPECT_EQ(p->height, 90);
    EXPECT_EQ(p->borderSize, 4);
    EXPECT_EQ(p->borderAuto, 0);
    EXPECT_EQ(p->bgColor, 0x445566u);
    EXPECT_EQ(p->hMargin, 7);
    EXPECT_EQ(p->fadeRate, 900);
    EXPECT_EQ(p->scrollRate, 30);
    EXPECT_EQ(p->blockPause, 1500);
    EXPECT_EQ(p->pagePause, 2500);
    EXPECT_EQ(p->blockSpacing, 12);
    EXPECT_EQ(p->highlight, 0);
    EXPECT_EQ(p->highlightColor, 0x00FFFFu);
    EXPECT_EQ(p->inputFile, "news.txt");
    EXPECT_EQ(p->reloadInterval, 60);
    EXPECT_EQ(p->readFromFile, 1);
    EXPECT_EQ(p->linePause, 0);
    EXPECT_EQ(p->displayStyle, 2);
    // Fields the old layout did not have keep their defaults.
    EXPECT_EQ(p->identifier, "Tickora");
    EXPECT_EQ(p->vMargin, 0);
    EXPECT_EQ(p->exportAllTokens, 0);
    EXPECT_EQ(p->tokenize, 1);

    ASSERT_EQ(root()->ChildCount(), 2);
    ObjectHeadline *h = Headline(0);
    EXPECT_EQ(h->type, ObjectHeadline::TypeText);
    EXPECT_EQ(h->text, "Today is ${date.%A}\r\nnow");
    // The name is "Text: " followed by the text, with the carriage return and the line feed each
    // turned into a space. So "\r\n" leaves two spaces between "}" and "now".
    EXPECT_EQ(h->name, "Text: Today is ${date.%A}  now");
    EXPECT_EQ(root()->Child(0)->Label(), h->name);
    EXPECT_EQ(h->color, 0x0000FFu);
    EXPECT_EQ(h->url, "http://example.com/");
    EXPECT_EQ(h->target, "_top");
    EXPECT_EQ(h->alignment, 1);
    EXPECT_EQ(h->fontName, "Courier");
    EXPECT_EQ(h->fontSize, 14);
    EXPECT_EQ(h->bold, 1);
    EXPECT_EQ(h->italic, 0);
    EXPECT_EQ(h->days, (std::array<std::int32_t, 7>{1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(h->useExpiryDate, 1);
    EXPECT_EQ(h->expiryDate, (OleDate{OleDate::Valid, 40000.5}));
    // The switch is off, yet the stored commence date is still carried over, so a date and its
    // switch convert independently.
    EXPECT_EQ(h->useCommenceDate, 0);
    EXPECT_EQ(h->commenceDate, (OleDate{OleDate::Valid, 39000.25}));
    EXPECT_EQ(h->block, 1) << "fields the record lacks keep their defaults";
    EXPECT_EQ(Headline(1)->name, "Text: Second headline");
    EXPECT_EQ(Headline(1)->color, 0x00FF00u);
    EXPECT_EQ(Headline(1)->useCommenceDate, 1);

    // Saved again, the project is in the current layout and reads back the same.
    const std::vector<std::uint8_t> saved = doc().SaveToBytes();
    // A second Document on the same application reads the saved bytes, which now carry version
    // "1.10". Saving that document again gives the same bytes, so the conversion settles after one
    // save.
    Document other(app());
    std::string error;
    ASSERT_TRUE(other.LoadFromBytes(saved, &error)) << error;
    EXPECT_EQ(other.fileVersion, "1.10");
    EXPECT_EQ(other.SaveToBytes(), saved);
}

// Worked: 0x30 + 200 = 0xF8, 0x20 + 200 = 0xE8 and 0x10 + 200 = 0xD8, written back as 0xD8E8F8.
// Old styles 1 and 3 put the light colour on top, 2 and 4 the dark one. Styles 1 and 2 become 2,
// and 3 and 4 become 3. The other old values here (0, 5, -1) give style 2 with a fixed white,
// 0x88BD88 and black. C is not set in the test, so it comes with OldProjectFile's defaults.
TEST_F(OldImportTest, BorderStyleAndColourConversions)
{
    // C = 0x102030: red 0x30, green 0x20, blue 0x10; lightened by 200 each, darkened to 0.
    const Color light = 0xD8E8F8, colour = 0x102030, dark = 0x000000;
    struct Case {
        std::int32_t oldStyle;
        std::int32_t style;
        Color top, mid, bottom;
    };
    const Case cases[] = {
        {1, 2, light, colour, dark},           {2, 2, dark, colour, light},
        {3, 3, light, colour, dark},           {4, 3, dark, colour, light},
        {0, 2, 0xFFFFFF, 0x88BD88, 0x000000},  {5, 2, 0xFFFFFF, 0x88BD88, 0x000000},
        {-1, 2, 0xFFFFFF, 0x88BD88, 0x000000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.oldStyle);
        OldProjectFile file;
        file.borderStyle = c.oldStyle;
        Load(file);
        EXPECT_EQ(Project()->borderStyle, c.style);
        EXPECT_EQ(Project()->borderTopColor, c.top);
        EXPECT_EQ(Project()->borderMidColor, c.mid);
        EXPECT_EQ(Project()->borderBotColor, c.bottom);
        EXPECT_EQ(Project()->borderAuto, 0);
    }
}

// Display styles 0 to 3 are remapped (0 to 2, 1 to 0, 2 to 4, 3 stays 3), and 9, outside that
// range, passes through unchanged. For the read mode only 1 turns readFromFile on; 0, 2 and -1 all
// leave it off.
TEST_F(OldImportTest, DisplayStyleAndReadModeConversions)
{
    const std::pair<std::int32_t, std::int32_t> display[] = {
        {0, 2}, {1, 0}, {2, 4}, {3, 3}, {9, 9}};
    for (const auto &[old, expected] : display) {
        OldProjectFile file;
        file.displayStyle = old;
        Load(file);
        EXPECT_EQ(Project()->displayStyle, expected) << old;
    }
    const std::pair<std::int32_t, std::int32_t> read[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}};
    for (const auto &[old, expected] : read) {
        OldProjectFile file;
        file.readMode = old;
        Load(file);
        EXPECT_EQ(Project()->readFromFile, expected) << old;
    }
}

// Each listed version orders below "1.10" character by character. "1.1" is a prefix of it, and the
// others differ at the first or third character. Each one loads the sample's two headline records.
TEST_F(OldImportTest, VersionsBelow110TakeTheOldPath)
{
    // Beta builds wrote letters after the digits.
    for (const char *version : {"1.00", "1.09", "1.1", "0.9", "1.0b", "1.09b"}) {
        SCOPED_TRACE(version);
        OldProjectFile file;
        file.version = version;
        Load(file);
        EXPECT_EQ(root()->ChildCount(), 2);
    }
    // No release wrote an empty version text: such a header is damage, not an old file.
    OldProjectFile unversioned;
    unversioned.version = "";
    std::string error;
    EXPECT_FALSE(doc().LoadFromBytes(BuildOldFile(unversioned), &error));
    EXPECT_NE(error.find("version text"), std::string::npos) << error;
    // "1.10" and anything comparing above it read node layouts (without the field that only
    // "1.10" build 46 and later carry).
    for (const char *version : {"1.2", "2.0"}) {
        SCOPED_TRACE(version);
        ObjectProject project(&doc(), nullptr);
        project.width = 321;
        project.exportAllTokens = 0x5A5A5A5A; // a marker to cut out
        ArchiveWriter layout;
        project.Serialize(layout);
        std::vector<std::uint8_t> body = layout.Bytes();
        const std::uint8_t marker[] = {0x5A, 0x5A, 0x5A, 0x5A};
        // std::search takes the first match, so the marker must be the first place these four
        // bytes appear in the serialized body.
        auto at = std::search(body.begin(), body.end(), std::begin(marker), std::end(marker));
        ASSERT_NE(at, body.end());
        body.erase(at, at + 4);
        ArchiveWriter w;
        w.WriteString(version);
        w.WriteString("1");
        w.WriteString("page.html");
        std::vector<std::uint8_t> bytes = w.TakeBytes();
        bytes.insert(bytes.end(), body.begin(), body.end());
        bytes.insert(bytes.end(), {0, 0, 0, 0});
        std::string error;
        ASSERT_TRUE(doc().LoadFromBytes(bytes, &error)) << error;
        EXPECT_EQ(doc().fileVersion, version);
        EXPECT_EQ(doc().htmlPath, "page.html");
        EXPECT_EQ(Project()->width, 321);
        EXPECT_EQ(Project()->exportAllTokens, 0);
        EXPECT_EQ(root()->ChildCount(), 0);
    }
}

TEST_F(OldImportTest, DamagedOldFilesAreRefused)
{
    OldProjectFile fewerTexts;
    fewerTexts.texts.pop_back();
    OldProjectFile noTexts;
    noTexts.texts.clear();
    std::vector<std::uint8_t> hugeTextCount = BuildOldFile(OldProjectFile{});
    {
        // The text count sits right after the fixed settings; find it by building a file
        // without texts or headlines and measuring.
        OldProjectFile bare;
        bare.texts.clear();
        bare.headlines.clear();
        // The bare file's length less eight is taken as the offset where the text count starts.
        // The default file has the same fixed settings before it, so the same offset holds there.
        // Writing 0x77 into that count's fourth byte gives a count the rest of the file cannot
        // hold.
        const std::size_t at = BuildOldFile(bare).size() - 8;
        hugeTextCount[at + 3] = 0x77;
    }
    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
        const char *reason;
    };
    const Case cases[] = {
        {"fewer texts than records", BuildOldFile(fewerTexts), "2 headline records but only 1"},
        {"no texts", BuildOldFile(noTexts), "only 0 headline texts"},
        {"huge text count", hugeTextCount, "headline texts where"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(doc().LoadFromBytes(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused load leaves the document with no root node rather than a partly converted
        // project.
        EXPECT_EQ(doc().RootNode(), nullptr);
    }
    // More texts than records is fine: the extra texts are not used.
    OldProjectFile moreTexts;
    moreTexts.texts.push_back("spare");
    Load(moreTexts);
    EXPECT_EQ(root()->ChildCount(), 2);

    const std::vector<std::uint8_t> good = BuildOldFile(OldProjectFile{});
    // Every strict prefix must be refused, from the empty one up to the file minus its last byte.
    // ASSERT stops at the first prefix that loads and prints its length n.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string error;
        ASSERT_FALSE(doc().LoadFromBytes({good.begin(), good.begin() + n}, &error)) << n;
    }
}

} // namespace
} // namespace tickora
