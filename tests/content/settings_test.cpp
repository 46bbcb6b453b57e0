// Settings of the application object: defaults, the registry's case rule, the exact set of
// values written at exit, the window placement text, and what exit deletes.
#include "content/application.h"
#include "core/headlessplatform.h"
#include "core/settingsstore.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace tickora {
namespace {

class AppSettingsTest : public ::testing::Test
{
protected:
    // Each Application built here takes its program folder from the platform; this path does not
    // exist, so start-up and exit find no files there.
    void SetUp() override { platform.programFolder = "/nonexistent-tickora-folder/"; }

    HeadlessPlatform platform;
    MemorySettingsStore store;
    // Declared after platform and store, so both exist when the Application is constructed with
    // them, because members are built in declaration order.
    Application app{platform, store};
};

TEST_F(AppSettingsTest, FirstStartTakesDefaultsAndExitWritesEveryOption)
{
    ASSERT_TRUE(app.InitInstance());
    // The default message comes from the string table, and the next line pins that table's text.
    EXPECT_EQ(app.nonJavaMessage, LoadString(kMsgNonJavaBrowser));
    EXPECT_EQ(app.nonJavaMessage, "Your browser is not Java capable or Java has been disabled.");
    EXPECT_EQ(app.browserPath, "");
    EXPECT_EQ(app.browserLocal, 0);
    EXPECT_EQ(app.browserClassPath, 0);
    EXPECT_EQ(app.dayNames.front(), "Sunday");
    EXPECT_EQ(app.dayNames.back(), "Saturday");
    EXPECT_EQ(app.monthNames.front(), "January");
    EXPECT_EQ(app.monthNames[8], "September");
    EXPECT_EQ(app.monthNames.back(), "December");
    EXPECT_EQ(app.meridiemNames[0], "AM");
    EXPECT_EQ(app.meridiemNames[1], "PM");
    EXPECT_EQ(app.scriptPlayer, 1);
    EXPECT_TRUE(store.values.empty()) << "start-up must not write settings";

    app.ExitInstance();
    // Exit writes only the Options section, with exactly the 26 names built below: seven fixed
    // names, Day1 to Day7 and Month1 to Month12.
    ASSERT_EQ(store.values.size(), 1u);
    const auto &options = store.values.at("Options");
    std::set<std::string> expected = {"NonJavaMessage",   "Browser",   "BrowserLocal",
                                      "BrowserClassPath", "Meridiem1", "Meridiem2",
                                      "ScriptPlayer"};
    for (int i = 1; i <= 7; ++i)
        expected.insert("Day" + std::to_string(i));
    for (int i = 1; i <= 12; ++i)
        expected.insert("Month" + std::to_string(i));
    std::set<std::string> written;
    for (const auto &entry : options)
        written.insert(entry.first);
    EXPECT_EQ(written, expected);
    // Day numbering starts at Sunday, so Day3 is Tuesday; flags are written as the digits "0" and
    // "1".
    EXPECT_EQ(options.at("Day3"), "Tuesday");
    EXPECT_EQ(options.at("Month12"), "December");
    EXPECT_EQ(options.at("Meridiem2"), "PM");
    EXPECT_EQ(options.at("Browser"), "");
    EXPECT_EQ(options.at("BrowserLocal"), "0");
    EXPECT_EQ(options.at("BrowserClassPath"), "0");
    EXPECT_EQ(options.at("ScriptPlayer"), "1");
    EXPECT_EQ(options.at("NonJavaMessage"), LoadString(kMsgNonJavaBrowser));
}

TEST_F(AppSettingsTest, ClassPathFlagIsReadWhateverItsCaseAndWrittenInOneSpelling)
{
    // Each run starts from a fresh store holding one spelling. Reading must match the name
    // ignoring case, and writing must leave exactly one entry, spelled BrowserClassPath.
    for (const char *stored :
         {"BrowserClasspath", "browserclasspath", "BROWSERCLASSPATH", "BrowserClassPath"}) {
        SCOPED_TRACE(stored);
        MemorySettingsStore s;
        s.values["Options"][stored] = "1";
        Application a(platform, s);
        a.ReadSettings();
        EXPECT_EQ(a.browserClassPath, 1);
        a.WriteSettings();
        const auto &options = s.values.at("Options");
        EXPECT_EQ(options.count("BrowserClassPath"), 1u);
        // Counts every key that matches ignoring case; a store holding both the read spelling and
        // the written one would count two.
        int spellings = 0;
        for (const auto &entry : options) {
            std::string lower = entry.first;
            for (char &c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            spellings += lower == "browserclasspath";
        }
        EXPECT_EQ(spellings, 1) << "an old spelling must not survive beside the new one";
        EXPECT_EQ(options.at("BrowserClassPath"), "1");
    }
}

TEST_F(AppSettingsTest, StoredValuesAreReadAndWrittenBack)
{
    // Each key below is spelled in its own case, so every read has to ignore case; day 2 is not
    // stored at all.
    auto &options = store.values["Options"];
    options["browser"] = "/usr/bin/firefox";
    options["BROWSERLOCAL"] = "1";
    options["nonjavamessage"] = "Bitte Java einschalten.";
    options["day1"] = "Sonntag";
    options["Month3"] = "M\xe4rz"; // bytes written by another system stay as they are
    options["MERIDIEM2"] = "nachm.";
    options["scriptplayer"] = "0";
    app.ReadSettings();
    EXPECT_EQ(app.scriptPlayer, 0);
    EXPECT_EQ(app.browserPath, "/usr/bin/firefox");
    EXPECT_EQ(app.browserLocal, 1);
    EXPECT_EQ(app.nonJavaMessage, "Bitte Java einschalten.");
    EXPECT_EQ(app.dayNames[0], "Sonntag");
    // A value absent from the store keeps its default, so only the stored day changes.
    EXPECT_EQ(app.dayNames[1], "Monday");
    EXPECT_EQ(app.monthNames[2], "M\xe4rz");
    EXPECT_EQ(app.meridiemNames[1], "nachm.");

    // A change made after reading is written out, then read back by a second Application over the
    // same store.
    app.dayNames[6] = "Samstag";
    app.WriteSettings();
    Application again(platform, store);
    again.ReadSettings();
    EXPECT_EQ(again.browserPath, app.browserPath);
    EXPECT_EQ(again.browserLocal, 1);
    EXPECT_EQ(again.nonJavaMessage, app.nonJavaMessage);
    EXPECT_EQ(again.dayNames, app.dayNames);
    EXPECT_EQ(again.monthNames, app.monthNames);
    EXPECT_EQ(again.meridiemNames, app.meridiemNames);
    EXPECT_EQ(again.scriptPlayer, 0);
}

TEST_F(AppSettingsTest, MakersAddressesAreSettingsThatExitLeavesAlone)
{
    // With nothing stored, the addresses take their defaults, and the expected FAQ address extends
    // the web address.
    app.ReadSettings();
    EXPECT_EQ(app.webAddress, "https://www.zelta.example/");
    EXPECT_EQ(app.FaqAddress(), "https://www.zelta.example/Tickora/faq.html");

    struct Case {
        const char *pattern;
        const char *address;
    };
    // The first %s in a pattern becomes Tickora, and everything after it stays as written,
    // including a further %s, %d and %n. A pattern with no %s, and an empty one, come back
    // unchanged.
    const Case cases[] = {
        {"https://faq.example/%s/", "https://faq.example/Tickora/"},
        {"https://faq.example/%s/%s?%d%n", "https://faq.example/Tickora/%s?%d%n"},
        {"https://faq.example/all", "https://faq.example/all"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        MemorySettingsStore s;
        s.values["Options"]["faqaddress"] = c.pattern;
        s.values["Options"]["WEBADDRESS"] = "https://home.example/";
        Application a(platform, s);
        a.ReadSettings();
        EXPECT_EQ(a.FaqAddress(), c.address);
        EXPECT_EQ(a.webAddress, "https://home.example/");
        a.WriteSettings();
        // Both addresses are read from the store, yet WriteSettings adds neither under its written
        // spelling.
        EXPECT_EQ(s.values["Options"].count("FaqAddress"), 0u);
        EXPECT_EQ(s.values["Options"].count("WebAddress"), 0u);
    }
}

TEST_F(AppSettingsTest, UnreadableNumbersTakeTheirDefault)
{
    // Empty, worded, partly numeric, blank and too-large texts all fall back to the defaults 0 and
    // 1; 99999999999 is beyond the 2147483647 a 32-bit int holds.
    for (const char *text : {"", "yes", "1x", "99999999999", " "}) {
        SCOPED_TRACE(text);
        MemorySettingsStore s;
        s.values["Options"]["BrowserLocal"] = text;
        s.values["Options"]["ScriptPlayer"] = text;
        Application a(platform, s);
        a.ReadSettings();
        EXPECT_EQ(a.browserLocal, 0);
        EXPECT_EQ(a.scriptPlayer, 1);
    }
}

TEST_F(AppSettingsTest, WindowPlacementRoundTrips)
{
    // With no stored value the placement is absent, not a zeroed struct.
    EXPECT_FALSE(app.ReadWindowPlacement().has_value());
    WindowPlacement p;
    // The values are extremes: flags at the unsigned 32-bit maximum, maxX at the signed maximum
    // and maxY at the signed minimum, so the text must hold each exactly.
    p.flags = 4294967295u;
    p.showCmd = 3;
    p.minX = -1;
    p.minY = -32000;
    p.maxX = 2147483647;
    p.maxY = -2147483647 - 1;
    p.left = 10;
    p.top = 20;
    p.right = 810;
    p.bottom = 620;
    app.WriteWindowPlacement(p);
    // Stored under Settings as ten comma-separated decimal numbers in field order, with no spaces.
    EXPECT_EQ(store.values.at("Settings").at("WindowPos"),
              "4294967295,3,-1,-32000,2147483647,-2147483648,10,20,810,620");
    const auto back = app.ReadWindowPlacement();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->flags, p.flags);
    EXPECT_EQ(back->showCmd, p.showCmd);
    EXPECT_EQ(back->minX, p.minX);
    EXPECT_EQ(back->minY, p.minY);
    EXPECT_EQ(back->maxX, p.maxX);
    EXPECT_EQ(back->maxY, p.maxY);
    EXPECT_EQ(back->left, p.left);
    EXPECT_EQ(back->top, p.top);
    EXPECT_EQ(back->right, p.right);
    EXPECT_EQ(back->bottom, p.bottom);
}

TEST_F(AppSettingsTest, MalformedWindowPlacementCountsAsAbsent)
{
    // Anything other than exactly ten well-formed numbers counts as absent. The cases cover a
    // wrong count, a bad separator, an empty field, trailing text, an out-of-range value and bytes
    // after an embedded NUL.
    const std::string cases[] = {
        "",
        "0,1,2,3,4,5,6,7,8",      // nine numbers
        "0,1,2,3,4,5,6,7,8,9,10", // eleven
        "0,1,2,3,4,5,6,7,8,x",
        "0;1;2;3;4;5;6;7;8;9",
        "-1,1,2,3,4,5,6,7,8,9", // flags are unsigned
        "0,1,2,3,4,5,6,7,8,2147483648",
        "0,1,2,3,4,5,6,7,8,9junk",
        "0,1,2,3,4,5,,7,8,9",
        std::string("0,1,2,3,4,5,6,7,8,9\0"
                    "5",
                    21),
    };
    for (const std::string &text : cases) {
        SCOPED_TRACE(text);
        MemorySettingsStore s;
        s.values["Settings"]["WindowPos"] = text;
        Application a(platform, s);
        EXPECT_FALSE(a.ReadWindowPlacement().has_value());
    }
    // The value name follows the registry's case rule too.
    MemorySettingsStore s;
    // Leading spaces before a number are accepted, and the lowercase key is found.
    s.values["Settings"]["windowpos"] = " 2, 1,0,0,-1,-1,5,6,7,8";
    Application a(platform, s);
    const auto placement = a.ReadWindowPlacement();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->flags, 2u);
    EXPECT_EQ(placement->bottom, 8);
}

TEST_F(AppSettingsTest, StartUpRegistersActionKindsAndListsInOrder)
{
    ASSERT_TRUE(app.InitInstance());
    // Codes run from 2 to 11 with 8 absent, and ActionKinds must return them in this order.
    const std::vector<std::pair<std::string, int>> kinds = {
        {"Audio", 2}, {"Cursor", 3}, {"Output", 4},  {"Internet", 5}, {"Pause", 6},
        {"Read", 7},  {"Timer", 9},  {"Script", 10}, {"Assign", 11}};
    ASSERT_EQ(app.ActionKinds().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(app.ActionKinds()[i].name, kinds[i].first);
        EXPECT_EQ(app.ActionKinds()[i].code, kinds[i].second);
    }
    // Only the first, second and last bitmap ids are pinned.
    EXPECT_EQ(app.ActionKinds().front().bitmapId, 10300);
    EXPECT_EQ(app.ActionKinds()[1].bitmapId, 10302);
    EXPECT_EQ(app.ActionKinds().back().bitmapId, 10309);
    // Both word groups: a script word and a project word.
    EXPECT_EQ(app.Keywords().Size(), 80u);
    // Tokenize turns a word into its number as text; one word here is upper case and the other
    // lower case.
    EXPECT_EQ(app.Tokenize("SET", true), "7");
    EXPECT_EQ(app.Tokenize("typedscrollfadein", true), "9");
    EXPECT_EQ(app.fontNames, (std::vector<std::string>{"Arial", "TimesRoman", "Courier"}));
    ASSERT_EQ(app.linkAddresses.size(), 2u);
    // rfind with start 0 can only match at position 0, so this checks that the second address
    // begins with mailto:.
    EXPECT_EQ(app.linkAddresses[1].rfind("mailto:", 0), 0u);
    EXPECT_EQ(app.nodeClipboardFormat, "TickoraObject");
    EXPECT_EQ(app.lastCopiedKind, 0);
}

TEST(AppExitTest, EmptiesOnlyThePreviewFolderItself)
{
    namespace fs = std::filesystem;
    // mkdtemp replaces the X characters in place, so pattern then holds the path of the created
    // folder.
    char pattern[] = "/tmp/tickora-exit-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    const fs::path preview = root / "Preview";
    fs::create_directories(preview / "sub");
    auto touch = [](const fs::path &p) { std::ofstream(p) << "x"; };
    touch(preview / "page.html");
    touch(preview / "Tickora.class");
    touch(preview / "sub" / "nested.gif");
    touch(root / "outside.txt");
    // Both links lead out of Preview, one to a file and one to the folder above; exit must not
    // follow either to delete outside.txt.
    fs::create_symlink(root / "outside.txt", preview / "link.txt");
    fs::create_directory_symlink(root, preview / "up");

    HeadlessPlatform platform;
    platform.programFolder = root.string() + "/";
    MemorySettingsStore store;
    Application app(platform, store);
    // ExitInstance runs without InitInstance; the checks show it deletes the plain files directly
    // in Preview but nothing inside its subfolder.
    app.ExitInstance();

    EXPECT_FALSE(fs::exists(preview / "page.html"));
    EXPECT_FALSE(fs::exists(preview / "Tickora.class"));
    EXPECT_TRUE(fs::exists(preview / "sub" / "nested.gif"));
    EXPECT_TRUE(fs::exists(root / "outside.txt"));
    EXPECT_TRUE(fs::is_directory(preview / "sub"));
    fs::remove_all(root);
}

TEST(AppExitTest, PreviewFolderThatIsALinkIsLeftAlone)
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/tickora-exit-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "program");
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "keep.txt") << "x";
    // Preview is itself a link to another folder, and exit must leave that folder's files in
    // place.
    fs::create_directory_symlink(root / "elsewhere", root / "program" / "Preview");

    HeadlessPlatform platform;
    platform.programFolder = (root / "program").string() + "/";
    MemorySettingsStore store;
    Application app(platform, store);
    app.ExitInstance();
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "keep.txt"));
    fs::remove_all(root);
}

} // namespace
} // namespace tickora
