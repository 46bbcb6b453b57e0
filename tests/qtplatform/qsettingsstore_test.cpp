// The tool's and the designer's settings store on QSettings: the registry's case rule for value
// names on an INI file whose keys are case-sensitive, and the application's settings through it.
#include "content/application.h"
#include "core/headlessplatform.h"
#include "qtplatform/qsettingsstore.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace tickora {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder under /tmp for its INI file, so every test starts either with no
// file or with one it wrote itself, and the platform's program folder points inside that folder
// too.
class QSettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern holds the created
        // folder's name; a null return means no folder was made, and the ASSERT ends SetUp before
        // any path is built on it.
        char pattern[] = "/tmp/tickora-qsettings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ini = dir / "Tickora.conf";
        // The trailing separator matches the form of the program folder used elsewhere in these
        // tests, such as FakePlatform's default.
        platform.programFolder = (dir / "program").string() + "/";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The temporary ofstream is flushed and closed at the end of the statement, so the text is on
    // disk before a store opens the file; any earlier content is replaced.
    void WriteIni(const std::string &text) { std::ofstream(ini) << text; }
    // Reads the whole file as it is on disk; if the file is absent the stream fails and the result
    // is an empty string.
    std::string ReadIni()
    {
        std::ifstream in(ini);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    QString IniPath() const { return QString::fromStdString(ini.string()); }

    fs::path dir;
    fs::path ini;
    HeadlessPlatform platform;
};

// The file spells the names differently from the application: all lower case, all upper case, and
// a lower-case day key. Reading still finds every value, and writing back leaves one key per name,
// in the application's spelling.
TEST_F(QSettingsStoreTest, NamesMatchWhateverTheirCaseAndOneSpellingSurvives)
{
    // BrowserLocal holds text that is not a number, so reading leaves browserLocal at 0, as the
    // expectation below requires.
    WriteIni("[Options]\nbrowserclasspath=1\nBROWSER=/usr/bin/firefox\nday1=Sonntag\n"
             "BrowserLocal=junk\n");
    {
        QSettingsStore store(IniPath());
        Application app(platform, store);
        app.ReadSettings();
        EXPECT_EQ(app.browserClassPath, 1);
        EXPECT_EQ(app.browserPath, "/usr/bin/firefox");
        EXPECT_EQ(app.dayNames[0], "Sonntag");
        EXPECT_EQ(app.browserLocal, 0);
        app.WriteSettings();
        store.Sync();
    }
    // A plain QSettings on the same file has no case rule, so it sees the keys exactly as they are
    // spelled on disk.
    QSettings raw(IniPath(), QSettings::IniFormat);
    raw.beginGroup("Options");
    const QStringList keys = raw.childKeys();
    EXPECT_TRUE(keys.contains("BrowserClassPath"));
    EXPECT_FALSE(keys.contains("browserclasspath"));
    EXPECT_TRUE(keys.contains("Browser"));
    EXPECT_FALSE(keys.contains("BROWSER"));
    EXPECT_FALSE(keys.contains("day1"));
    // The count shows that the old spellings were removed rather than kept beside the new ones; on
    // a failure the joined key list is printed.
    EXPECT_EQ(keys.size(), 26) << keys.join(' ').toStdString();
    EXPECT_EQ(raw.value("BrowserClassPath").toInt(), 1);
    EXPECT_EQ(raw.value("Day1").toString(), "Sonntag");
}

// Values written through one store are read back by a second store on the same file: a value with
// a comma, a negative int, bytes outside ASCII, and the window placement's fields.
TEST_F(QSettingsStoreTest, ValuesSurviveTheFile)
{
    {
        QSettingsStore store(IniPath());
        // An unquoted comma-separated INI value is read by QSettings as a list, so the expectation
        // below checks that the whole string comes back as one value.
        store.SetString("Recent File List", "File1", "/home/u/a, b.tkr");
        store.SetInt("Options", "BrowserLocal", -7);
        store.SetString("Options", "NonJavaMessage",
                        "Java fehlt; bitte \xc3\xb6"
                        "ffnen");
        Application app(platform, store);
        WindowPlacement p;
        p.flags = 2;
        p.left = -5;
        p.bottom = 700;
        app.WriteWindowPlacement(p);
    }
    QSettingsStore store(IniPath());
    EXPECT_EQ(store.GetString("Recent File List", "file1"), "/home/u/a, b.tkr");
    EXPECT_EQ(store.GetInt("options", "BrowserLocal"), std::nullopt) << "sections keep their case";
    EXPECT_EQ(store.GetInt("Options", "browserlocal"), -7);
    EXPECT_EQ(store.GetString("Options", "NonJavaMessage"),
              "Java fehlt; bitte \xc3\xb6"
              "ffnen");
    Application app(platform, store);
    // ReadWindowPlacement returns an optional, which must hold the flags and coordinates written
    // above, including the negative left.
    const auto placement = app.ReadWindowPlacement();
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->flags, 2u);
    EXPECT_EQ(placement->left, -5);
    EXPECT_EQ(placement->bottom, 700);
}

// Bytes that are not UTF-8 (a name from a file written on Windows) keep their characters as the
// designer shows them, rather than turning into replacement characters on the way to the file.
TEST_F(QSettingsStoreTest, ValuesThatAreNotUtf8AreStoredAsTheirWindows1252Reading)
{
    // Each case gives the bytes stored and the bytes GetString returns. Valid UTF-8 comes back
    // unchanged; a byte sequence that is not valid UTF-8 comes back longer, each byte re-encoded
    // on its own. This includes a lead byte with nothing after it.
    const struct {
        const char *what;
        std::string stored;
        std::string readBack;
    } cases[] = {
        {"UTF-8 stays", "Men\xc3\xbc", "Men\xc3\xbc"},
        {"Latin letter", "caf\xe9.tkr", "caf\xc3\xa9.tkr"},
        {"euro sign", "5 \x80", "5 \xe2\x82\xac"},
        {"cut UTF-8 sequence", "x\xc3", "x\xc3\x83"},
    };
    {
        // One store writes and a second one reads, so the conversion is checked in what reaches
        // the file and not only in a cache.
        QSettingsStore store(IniPath());
        for (const auto &c : cases)
            store.SetString("Options", c.what, c.stored);
    }
    QSettingsStore store(IniPath());
    for (const auto &c : cases)
        EXPECT_EQ(store.GetString("Options", c.what), c.readBack) << c.what;
}

TEST_F(QSettingsStoreTest, HandEditedValuesReadAsTheRegistryWouldHoldThem)
{
    // WindowPos is an unquoted list of ten comma-separated numbers; BrowserLocal is too large for
    // a 32-bit int; BrowserClassPath is quoted, with spaces around its digit.
    WriteIni("[Settings]\nWindowPos=0,1,-1,-1,-1,-1,10,20,300,400\n"
             "[Options]\nBrowserLocal=99999999999\nBrowserClassPath=\" 1 \"\n");
    QSettingsStore store(IniPath());
    Application app(platform, store);
    const auto placement = app.ReadWindowPlacement();
    ASSERT_TRUE(placement.has_value()) << "an unquoted list is still the placement text";
    EXPECT_EQ(placement->right, 300);
    // Too large for an int, so GetInt returns nullopt rather than a cut-down value.
    EXPECT_EQ(store.GetInt("Options", "BrowserLocal"), std::nullopt);
    // Inside the quotes the digit has spaces on both sides, and GetInt still reads 1.
    EXPECT_EQ(store.GetInt("Options", "BrowserClassPath"), 1);
    EXPECT_EQ(store.GetString("Options", "Absent"), std::nullopt);
    EXPECT_EQ(store.GetString("No Such Section", "Browser"), std::nullopt);
}

} // namespace
} // namespace tickora
