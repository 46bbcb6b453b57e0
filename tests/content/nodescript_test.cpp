// The script text of the project and the headline: the project's conditional settings and
// the headline statement, with tokenizing off and on (events and actions: actionscript_test).
#include "content/generationfixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tickora {
namespace {

using namespace testing_generation;

// ---------------------------------------------------------------------------------------------
// Project

struct ProjectCase {
    // One row of the parameterised project test: a label that also becomes the test name, an edit
    // applied to a fresh project, the tokenizing mode and the expected script text.
    const char *what;
    std::function<void(ObjectProject &)> edit;
    bool tokenize;
    // Compared with everything GetScript returns before the "<children>" marker and the update
    // statement, so an empty string means the edit wrote no statement.
    const char *statements; // everything before the children and the update statement
};

class ProjectScriptTest : public ::testing::TestWithParam<ProjectCase>
{};

// Every case starts from the defaults a new Session sets, so the expected text lists only the
// statements the edit causes. A case that changes a value with no visible effect, such as random
// count without random, expects nothing.
TEST_P(ProjectScriptTest, WritesExactlyTheStatementsThatDifferFromTheDefaults)
{
    Session s;
    ObjectProject &p = s.Project();
    GetParam().edit(p);
    // Image indexes come from the document's resource lists, so they are cleared first. An image
    // set by the edit then gets index 0, as the expected "Set bgImage=0" texts assume.
    s.doc->ClearResourceLists();
    const bool t = GetParam().tokenize;
    // The update statement differs by mode: "51;" when tokenized, "Update;" otherwise. It always
    // ends the script, after the children text passed in.
    const std::string update = t ? "51;" : "Update;";
    EXPECT_EQ(p.GetScript("<children>", "", t), GetParam().statements + ("<children>" + update));
}

// Each entry's label must stay unique after the name generator below turns its non-alphanumeric
// characters into underscores, or two tests would get one name.
const ProjectCase projectCases[] = {
    {"defaults", [](ObjectProject &) {}, false, ""},
    {"margin", [](ObjectProject &p) { p.hMargin = 10; }, false, "Set hMargin=10 ;"},
    {"margin tokenized", [](ObjectProject &p) { p.hMargin = 10; }, true, "7 hMargin 10 ;"},
    {"refresh in milliseconds", [](ObjectProject &p) { p.refreshRate = 5; }, false,
     "Set refresh=5000 ;"},
    {"random count only when random", [](ObjectProject &p) { p.randomCount = 4; }, false, ""},
    {"random with the default count", [](ObjectProject &p) { p.random = 1; }, false,
     "Set random=1 ;"},
    {"highlight off hides its colour",
     [](ObjectProject &p) {
         // The colour is set to a non-default value on purpose: the expected text has no
         // highlightColor statement, showing that the colour is dropped while highlight is off.
         p.highlight = 0;
         p.highlightColor = 0x123456;
     },
     false, "Set highlight=False ;"},
    {"highlight off tokenized", [](ObjectProject &p) { p.highlight = 0; }, true, "7 highlight 0 ;"},
    {"image settings need an image",
     [](ObjectProject &p) {
         // No bgImage or fgImage is set here, so the style, offset and alignment changes must all
         // stay out of the script.
         p.bgStyle = 1;
         p.bgOffsetX = 5;
         p.fgAlignX = 0;
     },
     false, ""},
    {"tiled image has no alignment or offsets",
     [](ObjectProject &p) {
         // With a tiled style, the alignment and offset edits below are expected to vanish; only
         // the image index and the style word are written.
         p.bgImage = "bg.gif";
         p.bgStyle = 1;
         p.bgAlignX = 0;
         p.bgOffsetY = 3;
     },
     false, "Set bgImage=0 ;Set bgStyle=ImageTile ;"},
    {"normal image with alignment and offsets, tokenized",
     [](ObjectProject &p) {
         p.fgImage = "fg.gif";
         p.fgAlignX = 2;
         p.fgAlignY = 0;
         p.fgOffsetX = -1;
     },
     true, "7 fgImage 0 ;7 fgAlignX 2 ;7 fgAlignY 0 ;7 fgOffsetX -1 ;"},
    {"centred image writes no alignment", [](ObjectProject &p) { p.bgImage = "bg.gif"; }, false,
     "Set bgImage=0 ;"},
    {"border none",
     [](ObjectProject &p) {
         // Style 0 writes borderSize=0 whatever size is stored, here 9, and the top colour edit is
         // dropped as well.
         p.borderStyle = 0;
         p.borderSize = 9;
         p.borderSmooth = 0;
         p.borderAuto = 0;
         p.borderTopColor = 1;
     },
     false, "Set borderStyle=BorderNone ;Set borderSize=0 ;"},
    {"border none tokenized", [](ObjectProject &p) { p.borderStyle = 0; }, true,
     "7 borderStyle 0 ;7 borderSize 0 ;"},
    {"automatic border follows the background",
     [](ObjectProject &p) {
         // The background 0x0A64C8 yields a top colour of 0xD2FFFF and a middle colour equal to
         // the background. The stored top colour is not used.
         p.bgColor = MakeColor(10, 100, 200);
         p.borderTopColor = 1; // ignored while automatic
     },
     false, "Set bgColor=0x0A64C8 ;Set borderTopColor=0xD2FFFF ;Set borderMidColor=0x0A64C8 ;"},
    {"manual border colours",
     [](ObjectProject &p) {
         p.borderAuto = 0;
         p.borderStyle = 4;
         p.borderBotColor = MakeColor(1, 2, 3);
     },
     false, "Set borderStyle=BorderRaised ;Set borderBotColor=0x010203 ;"},
    {"frame colour needs a frame", [](ObjectProject &p) { p.frameColor = 0xFF; }, false, ""},
    {"frame",
     [](ObjectProject &p) {
         p.frameSize = 1;
         p.frameColor = MakeColor(255, 0, 0);
     },
     false, "Set frameSize=1 ;Set frameColor=0xFF0000 ;"},
    {"display style word", [](ObjectProject &p) { p.displayStyle = 9; }, false,
     "Set mode=TypedScrollFadeIn ;"},
    {"display style token", [](ObjectProject &p) { p.displayStyle = 3; }, true, "7 mode 3 ;"},
    {"scroll settings need the buttons",
     [](ObjectProject &p) {
         // These scroll edits are invisible while showScrollButtons is off, which is its default.
         p.scrollSize = 20;
         p.scrollColor = 0;
         p.scrollPosition = 0;
     },
     false, ""},
    {"other position with zero coordinates",
     [](ObjectProject &p) {
         // Position 6 takes the four stored coordinates and writes only the non-zero ones; here
         // all four are zero.
         p.showScrollButtons = 1;
         p.scrollPosition = 6;
     },
     false, "Set scrollButtons=True ;"},
    {"other position uses the stored coordinates",
     [](ObjectProject &p) {
         p.showScrollButtons = 1;
         p.scrollPosition = 6;
         p.scrollUpX = 1;
         p.scrollUpY = 2;
         p.scrollDownX = 3;
         p.scrollDownY = 4;
     },
     false,
     "Set scrollButtons=True ;Set scrollUpX=1 ;Set scrollUpY=2 ;Set scrollDownX=3 ;"
     "Set scrollDownY=4 ;"},
    // Defaults: H 150, W 250, m 5, s 10, d = 5 + 0 + 3.
    {"left",
     [](ObjectProject &p) {
         // With the defaults noted above, d = 5 + 0 + 3 = 8. Up x = m + d = 13, up y = d = 8, and
         // down y = H - d - s = 150 - 8 - 10 = 132.
         p.showScrollButtons = 1;
         p.scrollPosition = 0;
     },
     false,
     "Set scrollButtons=True ;Set scrollUpX=13 ;Set scrollUpY=8 ;Set scrollDownX=13 ;"
     "Set scrollDownY=132 ;"},
    {"top left leaves the vertical margin out of the down button",
     [](ObjectProject &p) {
         // The up button moves to d + vMargin = 8 + 4 = 12. The down button sits at d + s + 3 = 8
         // + 10 + 3 = 21, without the margin.
         p.showScrollButtons = 1;
         p.scrollPosition = 1;
         p.vMargin = 4;
     },
     false,
     "Set vMargin=4 ;Set scrollButtons=True ;Set scrollUpX=13 ;Set scrollUpY=12 ;"
     "Set scrollDownX=13 ;Set scrollDownY=21 ;"},
    {"bottom left",
     [](ObjectProject &p) {
         // Up y = H - d - 2s - 3 = 150 - 8 - 20 - 3 = 119, three pixels above the down button at
         // 132.
         p.showScrollButtons = 1;
         p.scrollPosition = 2;
     },
     false,
     "Set scrollButtons=True ;Set scrollUpX=13 ;Set scrollUpY=119 ;Set scrollDownX=13 ;"
     "Set scrollDownY=132 ;"},
    {"right, the border size counts with no border and the frame counts",
     [](ObjectProject &p) {
         // With no border the stored size 5 still counts and the frame adds 2, so d = 5 + 2 + 3 =
         // 10. Then x = 250 - 5 - 10 - 10 = 225 and down y = 150 - 10 - 10 = 130.
         p.showScrollButtons = 1;
         p.scrollPosition = 3;
         p.borderStyle = 0;
         p.frameSize = 2;
     },
     false,
     "Set borderStyle=BorderNone ;Set borderSize=0 ;Set frameSize=2 ;"
     "Set scrollButtons=True ;Set scrollUpX=225 ;Set scrollUpY=10 ;Set scrollDownX=225 ;"
     "Set scrollDownY=130 ;"},
    {"top right",
     [](ObjectProject &p) {
         // Right column: x = W - m - d - s = 250 - 5 - 8 - 10 = 227. The rows match top left
         // without a vertical margin.
         p.showScrollButtons = 1;
         p.scrollPosition = 4;
     },
     false,
     "Set scrollButtons=True ;Set scrollUpX=227 ;Set scrollUpY=8 ;Set scrollDownX=227 ;"
     "Set scrollDownY=21 ;"},
    {"bottom right, tokenized",
     [](ObjectProject &p) {
         // No position is set, so the default position gives the bottom-right coordinates: x 227,
         // up y 119, down y 132.
         p.showScrollButtons = 1;
         p.scrollColor = MakeColor(0, 0, 255);
     },
     true,
     "7 scrollButtons 1 ;7 scrollColor 0x0000FF ;7 scrollUpX 227 ;7 scrollUpY 119 ;"
     "7 scrollDownX 227 ;7 scrollDownY 132 ;"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProjectScriptTest, ::testing::ValuesIn(projectCases),
                         [](const ::testing::TestParamInfo<ProjectCase> &info) {
                             // Keeps letters and digits and maps everything else to '_', since
                             // gtest accepts only such names. For example, "margin tokenized"
                             // becomes margin_tokenized. The cast to unsigned char keeps isalnum
                             // defined for bytes above 127.
                             std::string name;
                             for (const char *c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(ProjectScript, HeadlineImagesAreNumberedBeforeTheProjectsOwn)
{
    // The headline's image is met first and takes index 0. The project's fgImage reuses that
    // index, and its bgImage is appended as 1, as the checked image list shows.
    Session s;
    s.Project().bgImage = "back.gif";
    s.Project().fgImage = "front.gif";
    ObjectHeadline &h = s.FirstHeadline();
    h.type = ObjectHeadline::TypeImage;
    h.image = "front.gif";
    const std::string script = s.doc->CollectScript("", s.RootItem(), false);
    EXPECT_NE(script.find("Set bgImage=1 ;Set fgImage=0 ;Headline Type TypeImage Image 0 ; "),
              std::string::npos)
        << script;
    EXPECT_EQ(s.doc->imageList, (std::vector<std::string>{"front.gif", "back.gif"}));
}

// Sets most numeric project fields, and the headline's type, alignment and size, to INT32_MIN and
// then INT32_MAX. Page, script and input file must still be produced, and the computed values must
// match 64-bit arithmetic.
TEST(ProjectScript, ExtremeStoredValuesAreComputedWithoutOverflow)
{
    // Values outside the editor's ranges can come from a damaged or hand-made project file.
    for (std::int32_t extreme :
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        Session s;
        ObjectProject &p = s.Project();
        for (std::int32_t *field :
             {&p.height, &p.width, &p.hMargin, &p.vMargin, &p.randomCount, &p.bgStyle, &p.bgAlignX,
              &p.bgAlignY, &p.refreshRate, &p.reloadInterval, &p.borderStyle, &p.borderSize,
              &p.frameSize, &p.displayStyle, &p.scrollSize, &p.scrollPosition})
            *field = extreme;
        p.tokenize = 0;
        p.showScrollButtons = 1;
        // The 5 overrides the extreme scrollPosition so that the bottom-right formula checked at
        // the end applies.
        p.scrollPosition = 5;
        p.bgImage = "x.gif";
        ObjectHeadline &h = s.FirstHeadline();
        h.type = extreme;
        h.alignment = extreme;
        h.fontSize = extreme;
        EXPECT_NE(s.Page().find("</APPLET>"), std::string::npos);
        s.doc->ClearResourceLists();
        const std::string script = s.doc->CollectScript("", s.RootItem(), false);
        // A stored 5 is written as 5000, so the expected value is built in 64 bits. For INT32_MAX
        // this gives 2147483647000, which a 32-bit product could not hold.
        const std::string refresh = "Set refresh=" + std::to_string(1000LL * extreme) + " ;";
        EXPECT_NE(script.find(refresh), std::string::npos) << refresh;
        // Right column, bottom row: W - m - d - s with d = border + frame + 3, in 64 bits.
        const long long e = extreme;
        // Width, margin, border, frame and size all hold e, so W - m - (border + frame + 3) - s is
        // written with every term as e.
        const std::string upX = "Set scrollUpX=" + std::to_string(e - e - (e + e + 3) - e) + " ;";
        EXPECT_NE(script.find(upX), std::string::npos) << upX;
        EXPECT_NE(s.InputFile().find("Update;"), std::string::npos);
    }
}

// ---------------------------------------------------------------------------------------------
// Headline

struct HeadlineCase {
    // The expected text is given for both modes, and BothModes checks each against a fresh
    // Session.
    const char *what;
    std::function<void(ObjectHeadline &)> edit;
    const char *plain;     // tokenizing off
    const char *tokenized; // tokenizing on
};

class HeadlineScriptTest : public ::testing::TestWithParam<HeadlineCase>
{};

TEST_P(HeadlineScriptTest, BothModes)
{
    // A new Session for each mode keeps image indexes and any edit from the first pass out of the
    // second.
    for (bool tokenize : {false, true}) {
        Session s;
        ObjectHeadline &h = s.FirstHeadline();
        GetParam().edit(h);
        s.doc->ClearResourceLists();
        EXPECT_EQ(h.GetScript("", "", tokenize), tokenize ? GetParam().tokenized : GetParam().plain)
            << GetParam().what;
    }
}

// A new headline's text defaults to 'Enter headline here...'. Empty text is written as ' ', and an
// image headline with no file writes nothing at all.
const HeadlineCase headlineCases[] = {
    {"new", [](ObjectHeadline &) {}, "Headline Text 'Enter headline here...' ; ",
     "50 2 'Enter headline here...' ; "},
    {"empty text", [](ObjectHeadline &h) { h.text.clear(); }, "Headline Text ' ' ; ",
     "50 2 ' ' ; "},
    {"line", [](ObjectHeadline &h) { h.type = 2; }, "Headline Type TypeLine ; ", "50 0 2 ; "},
    {"image",
     [](ObjectHeadline &h) {
         h.type = 1;
         h.image = "a.gif";
     },
     "Headline Type TypeImage Image 0 ; ", "50 0 1 3 0 ; "},
    {"image without a file", [](ObjectHeadline &h) { h.type = 1; }, "", ""},
    {"alignment, colour, block off",
     [](ObjectHeadline &h) {
         h.alignment = 3;
         h.color = MakeColor(255, 128, 0);
         h.block = 0;
         h.text = "x";
     },
     "Headline Align AlignJustify Color 0xFF8000 Block False Text 'x' ; ",
     "50 1 3 7 0xFF8000 11 0 2 'x' ; "},
    {"font",
     [](ObjectHeadline &h) {
         h.text = "x";
         h.fontName = "Courier";
         h.fontSize = 20;
         h.bold = 1;
         h.italic = 1;
     },
     "Headline Text 'x' Font 'Courier' FontSize 20 FontStyle 3 ; ",
     "50 2 'x' 4 'Courier' 5 20 6 3 ; "},
    {"italic only",
     [](ObjectHeadline &h) {
         h.text = "x";
         h.italic = 1;
     },
     "Headline Text 'x' FontStyle 2 ; ", "50 2 'x' 6 2 ; "},
    {"weekend days",
     [](ObjectHeadline &h) {
         // Days form a bit mask with the first entry as bit 0: the first and seventh entries give
         // 1 + 64 = 65. All days off is still written, as 0.
         h.text = "x";
         h.days = {1, 0, 0, 0, 0, 0, 1};
     },
     "Headline Text 'x' Days 65 ; ", "50 2 'x' 8 65 ; "},
    {"no days",
     [](ObjectHeadline &h) {
         h.text = "x";
         h.days = {0, 0, 0, 0, 0, 0, 0};
     },
     "Headline Text 'x' Days 0 ; ", "50 2 'x' 8 0 ; "},
    {"dates only with their flags",
     [](ObjectHeadline &h) {
         // Only the date part is written, so 23:59 disappears. The expiry date stays out because
         // its flag is off.
         h.text = "x";
         h.useCommenceDate = 1;
         h.commenceDate = OleDateFromParts(2027, 2, 3, 23, 59);
     },
     "Headline Text 'x' Commences '2027/02/03' ; ", "50 2 'x' 10 '2027/02/03' ; "},
    {"null date is not written",
     [](ObjectHeadline &h) {
         h.text = "x";
         h.useExpiryDate = 1;
         h.expiryDate.status = OleDate::Null;
     },
     "Headline Text 'x' ; ", "50 2 'x' ; "},
    {"link without a target",
     [](ObjectHeadline &h) {
         // A missing target is written as '_self'. The status text becomes an OnOver output with a
         // first argument of 0, and both need an address and a block.
         h.text = "x";
         h.url = "a.html";
     },
     "Headline Text 'x' OnClicked {Internet 'a.html' '_self'; } ; ",
     "50 2 'x' 12 {1 'a.html' '_self'; } ; "},
    {"link with target and status, quotes escaped as in every quoted text",
     [](ObjectHeadline &h) {
         h.text = "x";
         h.url = "it's.html";
         h.target = "_top";
         h.status = "Go \"now\"";
     },
     "Headline Text 'x' OnClicked {Internet 'it\\'s.html' '_top'; } "
     "OnOver {Output 0 'Go \\x22now\\x22'; } ; ",
     "50 2 'x' 12 {1 'it\\'s.html' '_top'; } 13 {5 0 'Go \\x22now\\x22'; } ; "},
    {"no link without a block",
     [](ObjectHeadline &h) {
         h.text = "x";
         h.block = 0;
         h.url = "a.html";
         h.status = "s";
     },
     "Headline Block False Text 'x' ; ", "50 11 0 2 'x' ; "},
    {"status without an address",
     [](ObjectHeadline &h) {
         h.text = "x";
         h.status = "s";
     },
     "Headline Text 'x' ; ", "50 2 'x' ; "},
    {"text escapes", [](ObjectHeadline &h) { h.text = "a'b\"c\r\nd\\e"; },
     "Headline Text 'a\\'b\\x22c\\nd\\e' ; ", "50 2 'a\\'b\\x22c\\nd\\e' ; "},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeadlineScriptTest, ::testing::ValuesIn(headlineCases),
                         [](const ::testing::TestParamInfo<HeadlineCase> &info) {
                             std::string name;
                             for (const char *c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(HeadlineScript, SameImageSameIndexAndChildrenGetTheLinkStatements)
{
    Session s;
    ObjectHeadline &a = s.FirstHeadline();
    a.type = 1;
    a.image = "x.gif";
    ObjectHeadline &b = s.AddHeadline();
    b.type = 1;
    b.image = "y.gif";
    ObjectHeadline &c = s.AddHeadline();
    c.type = 1;
    c.image = "x.gif";
    ObjectHeadline &d = s.AddHeadline();
    d.type = 1;
    // Names are compared exactly, so "X.gif" gets a new index, 2, while the repeated "x.gif"
    // reuses 0.
    d.image = "X.gif"; // names compare exactly
    s.doc->ClearResourceLists();
    EXPECT_EQ(a.GetScript("", "", false), "Headline Type TypeImage Image 0 ; ");
    EXPECT_EQ(b.GetScript("", "", false), "Headline Type TypeImage Image 1 ; ");
    EXPECT_EQ(c.GetScript("", "", false), "Headline Type TypeImage Image 0 ; ");
    EXPECT_EQ(d.GetScript("", "", false), "Headline Type TypeImage Image 2 ; ");
    // A non-empty children text goes just before the closing ';' of the headline statement.
    EXPECT_EQ(a.GetScript("<kids>", "", false), "Headline Type TypeImage Image 0 <kids>; ");

    // The two standard child names take the link and status statements; a child with any other
    // name, such as OnClicked here, gets an empty string.
    ObjectEvent clicked(s.doc.get(), &a, "EventClicked");
    ObjectEvent over(s.doc.get(), &a, "EventOver");
    ObjectEvent other(s.doc.get(), &a, "OnClicked");
    // The click child writes nothing until an address is set. Once url and status are set, it
    // writes the Internet statement and the over child writes the status output.
    EXPECT_EQ(a.GetChildScript(&clicked, false), ""); // no address yet
    a.url = "u";
    a.status = "s";
    EXPECT_EQ(a.GetChildScript(&clicked, false), "Internet 'u' '_self'; ");
    EXPECT_EQ(a.GetChildScript(&over, true), "5 0 's'; ");
    EXPECT_EQ(a.GetChildScript(&other, false), "");
}

} // namespace
} // namespace tickora
