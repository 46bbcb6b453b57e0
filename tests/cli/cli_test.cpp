// tickora-cli run as a separate process: the JSON shape of --dump, --new, byte-exact --convert,
// and the exit codes with their single line on standard error. Every run gets its own HOME and
// XDG_CONFIG_HOME so the user's settings are never read or touched.
#include "clifixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tickora::clitest::ReadFile;
using tickora::clitest::RunResult;
using tickora::clitest::WriteFile;
using Json = nlohmann::ordered_json;

class CliTest : public tickora::clitest::CliFixture
{
protected:
    // A blank project's bytes, made by the tool itself.
    std::string NewProject()
    {
        const RunResult made = Run({"--new", "-"});
        EXPECT_EQ(made.exitCode, 0) << made.err;
        return made.out;
    }
};

void ExpectNodeShape(const Json &node)
{
    ASSERT_TRUE(node.is_object());
    std::vector<std::string> keys;
    for (const auto &item : node.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"kind", "name", "fields", "children"}));
    EXPECT_TRUE(node["kind"].is_number_integer());
    EXPECT_TRUE(node["name"].is_string());
    ASSERT_TRUE(node["fields"].is_array());
    for (const Json &field : node["fields"]) {
        ASSERT_TRUE(field.is_array());
        ASSERT_EQ(field.size(), 2u);
        ASSERT_TRUE(field[0].is_string());
        EXPECT_NE(field[0], "name") << "the name is kept apart from the fields";
        const Json &value = field[1];
        EXPECT_TRUE(value.is_number_integer() || value.is_string() || value.is_object())
            << field.dump();
        if (value.is_object()) {
            EXPECT_TRUE(value.contains("status"));
            EXPECT_TRUE(value.contains("days"));
        }
    }
    ASSERT_TRUE(node["children"].is_array());
    for (const Json &child : node["children"])
        ExpectNodeShape(child);
}

TEST_F(CliTest, HelpAndVersion)
{
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    for (const char *option : {"--dump", "--convert", "--new", "--help", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("1.10"), std::string::npos);
    EXPECT_NE(version.out.find("68"), std::string::npos);
}

TEST_F(CliTest, UsageErrorsExitTwoWithOneLine)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--bogus"},
        {"project.tkr"},
        {"--dump"},
        {"--dump", "a.tkr", "b.tkr"},
        {"--convert", "out.tkr"},
        {"--new"},
        {"--new", ""},
        {"--help", "extra"},
    };
    for (const auto &args : cases) {
        std::string joined;
        for (const auto &a : args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const RunResult r = Run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.ErrLines(), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, FailuresExitOneNamingTheFile)
{
    const std::string blank = NewProject();
    ASSERT_FALSE(blank.empty());
    WriteFile(dir / "empty.tkr", "");
    WriteFile(dir / "truncated.tkr", blank.substr(0, blank.size() / 2));
    std::string noise;
    for (int i = 0; i < 4096; ++i)
        noise += static_cast<char>((i * 7919 + 13) & 0xFF);
    WriteFile(dir / "noise.tkr", noise);
    WriteFile(dir / "blank.tkr", blank);
    fs::create_directories(dir / "adir");

    struct Case {
        std::vector<std::string> args;
        std::string named; // the file the message must name
    };
    const std::vector<Case> cases = {
        {{"--dump", (dir / "missing.tkr").string()}, "missing.tkr"},
        {{"--dump", (dir / "empty.tkr").string()}, "empty.tkr"},
        {{"--dump", (dir / "truncated.tkr").string()}, "truncated.tkr"},
        {{"--dump", (dir / "noise.tkr").string()}, "noise.tkr"},
        {{"--dump", (dir / "adir").string()}, "adir"},
        {{"--dump", "/dev/zero"}, "/dev/zero"},
        {{"--convert", "-", (dir / "truncated.tkr").string()}, "truncated.tkr"},
        {{"--convert", (dir / "no" / "such" / "out.tkr").string(), (dir / "blank.tkr").string()},
         "out.tkr"},
        {{"--new", (dir / "adir").string()}, "adir"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.ErrLines(), 1) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, FailedConvertLeavesTheTargetAlone)
{
    const std::string blank = NewProject();
    WriteFile(dir / "truncated.tkr", blank.substr(0, blank.size() - 3));
    WriteFile(dir / "target.tkr", "previous contents");
    const RunResult r = Run(
        {"--convert", (dir / "target.tkr").string(), (dir / "truncated.tkr").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ReadFile(dir / "target.tkr"), "previous contents");
    for (const auto &entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("target.tkr."), std::string::npos)
            << "a temporary file was left behind: " << entry.path();
}

// An OUT that exists and is not a regular file is refused by every writing command, and a loop
// of symbolic links is named as such, wherever it is met.
TEST_F(CliTest, NonRegularTargetsAndLinkLoopsAreRefusedWithTheirReason)
{
    WriteFile(dir / "blank.tkr", NewProject());
    const std::string blank = (dir / "blank.tkr").string();
    const fs::path fifo = dir / "out.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink("loop.b", dir / "loop.a");
    fs::create_symlink("loop.a", dir / "loop.b");
    const std::string loop = (dir / "loop.a").string();
    const std::string loopMessage = "the symbolic links in this path form a loop";

    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--convert", fifo.string(), blank}, fifo.string() + ": not a regular file"},
        {{"--new", fifo.string()}, fifo.string() + ": not a regular file"},
        {{"--export-page", fifo.string(), blank}, fifo.string() + ": not a regular file"},
        {{"--export-preview", fifo.string(), blank}, fifo.string() + ": not a regular file"},
        {{"--export-segment", fifo.string(), blank}, fifo.string() + ": not a regular file"},
        {{"--export-input", fifo.string(), blank}, fifo.string() + ": not a regular file"},
        {{"--dump", loop}, loop + ": " + loopMessage},
        {{"--convert", loop, blank}, loop + ": " + loopMessage},
        {{"--convert", loop + "/out.tkr", blank}, loop + "/out.tkr: " + loopMessage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "tickora-cli: " + c.line + "\n");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(dir / "loop.a"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop.b"));
}

TEST_F(CliTest, NewProjectDumpsAsProjectWithOneHeadline)
{
    const fs::path file = dir / "blank.tkr";
    const RunResult made = Run({"--new", file.string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.out, "");
    // The new headline's dates are "now", so two blank projects agree in size, not in bytes.
    EXPECT_EQ(ReadFile(file).size(), NewProject().size());

    const RunResult dumped = Run({"--dump", file.string()});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    const Json json = Json::parse(dumped.out);
    std::vector<std::string> keys;
    for (const auto &item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "build", "htmlPath", "root"}));
    EXPECT_EQ(json["version"], "1.10");
    EXPECT_EQ(json["build"], "68");
    EXPECT_EQ(json["htmlPath"], "");
    ExpectNodeShape(json["root"]);
    EXPECT_EQ(json["root"]["kind"], 501);
    EXPECT_FALSE(json["root"]["fields"].empty());
    ASSERT_EQ(json["root"]["children"].size(), 1u);
    EXPECT_EQ(json["root"]["children"][0]["kind"], 502);
    EXPECT_TRUE(json["root"]["children"][0]["children"].empty());
}

TEST_F(CliTest, DumpShowsTextAsUtf8)
{
    // The page path is the third header string; a blank project stores it empty (one zero
    // length byte after "1.10" and "68"), so the tests splice their own bytes in there.
    const std::string blank = NewProject();
    ASSERT_GE(blank.size(), 9u);
    ASSERT_EQ(blank.substr(0, 9),
              std::string("\x04"
                          "1.10"
                          "\x02"
                          "68"
                          "\x00",
                          9));
    struct Case {
        const char *what;
        std::string stored; // with its length prefix
        std::string shown;
    };
    std::vector<Case> cases = {
        {"utf-8 kept",
         std::string("\x09"
                     "caf\xc3\xa9.htm"),
         "caf\xc3\xa9.htm"},
        {"windows-1252",
         std::string("\x07"
                     "caf\xe9 \x80!"),
         "caf\xc3\xa9 \xe2\x82\xac!"},
        {"wide form",
         std::string("\xff\xfe\xff\x03"
                     "a\0\xe9\0\xac\x20",
                     10),
         "a\xc3\xa9\xe2\x82\xac"},
        // Characters JSON escapes, and one it leaves as it is, in the library's own escapes.
        {"escaped",
         std::string("\x0a"
                     "a\"b\\c\td\ne\x01",
                     11),
         "a\"b\\c\td\ne\x01"},
        {"delete kept",
         std::string("\x03"
                     "x\x7fy"),
         "x\x7fy"},
        {"windows-1252 escaped",
         std::string("\x06"
                     "\xe9\"\x01\\\x80\n",
                     7),
         "\xc3\xa9\"\x01\\\xe2\x82\xac\n"},
    };
    // Every control character, and a text longer than the dump writes in one go.
    std::string controls;
    for (char c = 1; c < 0x20; ++c)
        controls += c;
    cases.push_back({"controls", char(controls.size()) + controls, controls});
    std::string longText;
    for (int i = 0; i < 20000; ++i)
        longText += i % 3 ? "ab\"" : "\x01\\c";
    std::string longPrefix("\xff\xff\xff", 3);
    for (int shift = 0; shift < 32; shift += 8)
        longPrefix += char((longText.size() >> shift) & 0xFF);
    cases.push_back({"long", longPrefix + longText, longText});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(dir / "p.tkr", blank.substr(0, 8) + c.stored + blank.substr(9));
        const RunResult r = Run({"--dump", (dir / "p.tkr").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(Json::parse(r.out)["htmlPath"], c.shown);
        EXPECT_EQ(Json::parse(r.out).dump(2) + "\n", r.out);
    }
}

// --dump writes its text as it reads the nodes; the text is still exactly what a JSON library
// lays out with an indent of 2, for every fixture, the old layout included, with every kind.
TEST_F(CliTest, DumpIsStreamedInTheLibrarysOwnLayout)
{
    const std::vector<std::string> fixtures = {"project/blank.tkr",    "project/sample.tkr",
                                               "project/old-1.00.tkr", "project/build45.tkr",
                                               "golden/events.tkr",    "golden/headlines.tkr"};
    for (const std::string &fixture : fixtures) {
        SCOPED_TRACE(fixture);
        const RunResult r = Run({"--dump", std::string(TICKORA_TEST_DATA) + "/" + fixture});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(Json::parse(r.out).dump(2) + "\n", r.out);
    }
}

// Running out of memory ends the command with its one line, not with an abort.
TEST_F(CliTest, RunningOutOfMemoryIsReportedOnOneLine)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // 90,000 copies of the blank project's headline: about 10 MB of file, 45 MB of tree.
    std::string blank = NewProject();
    const std::string countAndKind("\x01\x00\x00\x00\xf6\x01\x00\x00", 8);
    const std::size_t at = blank.rfind(countAndKind);
    ASSERT_NE(at, std::string::npos);
    const std::string headline = blank.substr(at + 4);
    std::string big = blank.substr(0, at) + std::string("\x90\x5f\x01\x00", 4);
    for (int i = 0; i < 90000; ++i)
        big += headline;
    WriteFile(dir / "big.tkr", big);
    const std::vector<std::string> convert = {"--convert", (dir / "out.tkr").string(),
                                              (dir / "big.tkr").string()};
    const RunResult fits = RunLimited(convert, 160ul << 20);
    ASSERT_EQ(fits.exitCode, 0) << fits.err;

    // Too little memory for the tree (or, at the edge, for the saved bytes).
    for (unsigned long limit : {12ul << 20, 32ul << 20}) {
        SCOPED_TRACE(limit);
        const RunResult r = RunLimited(convert, limit);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.ErrLines(), 1) << r.err;
        EXPECT_EQ(r.err.rfind("tickora-cli: " + (dir / "big.tkr").string() + ": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("memory"), std::string::npos) << r.err;
    }
    for (const auto &entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().rfind("out.tkr.", 0), std::string::npos)
            << "a temporary file was left behind: " << entry.path();
#endif
}

TEST_F(CliTest, ConvertIsByteExact)
{
    // A current-layout file converts to itself; an old one converts to a file that converts to
    // itself.
    std::vector<fs::path> inputs;
    WriteFile(dir / "blank.tkr", NewProject());
    inputs.push_back(dir / "blank.tkr");
    for (const auto &entry : fs::recursive_directory_iterator(TICKORA_TEST_DATA)) {
        if (entry.path().extension() == ".tkr")
            inputs.push_back(entry.path());
    }
    for (const fs::path &input : inputs) {
        SCOPED_TRACE(input.string());
        const RunResult first = Run({"--convert", "-", input.string()});
        // Fixtures of bad input may sit beside the good ones; the golden projects must convert.
        if (first.exitCode == 1 && input.string().find("/golden/") == std::string::npos)
            continue;
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::string original = ReadFile(input);
        const bool current = original.compare(0, 8,
                                              std::string("\x04"
                                                          "1.10"
                                                          "\x02"
                                                          "68"))
            == 0;
        if (current) {
            EXPECT_EQ(first.out, original);
        }
        WriteFile(dir / "once.tkr", first.out);
        const RunResult second = Run(
            {"--convert", (dir / "twice.tkr").string(), (dir / "once.tkr").string()});
        ASSERT_EQ(second.exitCode, 0) << second.err;
        EXPECT_EQ(ReadFile(dir / "twice.tkr"), first.out);
    }
}

// Bytes of a project file in the layout before version 1.10, with one headline.
std::string OldProjectFile()
{
    std::string b;
    auto str = [&b](const std::string &t) {
        b += static_cast<char>(t.size());
        b += t;
    };
    auto i32 = [&b](std::int32_t v) {
        for (int k = 0; k < 4; ++k)
            b += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF);
    };
    auto date = [&](std::int32_t status) {
        i32(status);
        b.append(8, '\0'); // 0.0 days
    };
    str("1.00");
    str("30");
    str("old.html");
    for (std::int32_t v : {300, 40, 1, 1, 0x808080, 0xFFFFFF}) // size, border B and C, colours
        i32(v);
    str("dropped");
    for (std::int32_t v : {5, 0, 10, 2, 3000, 5000, 10, 1, 0x0000FF})
        i32(v);
    str("news.txt");
    i32(60);
    i32(1);
    i32(1); // one headline text
    str("Hello\tworld");
    i32(1); // one headline record
    i32(0xFF0000);
    str("http://example.com/");
    str("_top");
    i32(1);
    str("Arial");
    i32(12);
    i32(1);
    i32(0);
    for (int d = 0; d < 7; ++d)
        i32(1);
    i32(0);
    date(0);
    i32(0);
    date(0);
    return b;
}

TEST_F(CliTest, ConvertBringsAnOldFileIntoTheCurrentLayout)
{
    WriteFile(dir / "old.tkr", OldProjectFile());
    const RunResult converted = Run(
        {"--convert", (dir / "new.tkr").string(), (dir / "old.tkr").string()});
    ASSERT_EQ(converted.exitCode, 0) << converted.err;
    const RunResult dumped = Run({"--dump", (dir / "new.tkr").string()});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    const Json json = Json::parse(dumped.out);
    EXPECT_EQ(json["version"], "1.10");
    EXPECT_EQ(json["build"], "68");
    EXPECT_EQ(json["htmlPath"], "old.html");
    ASSERT_EQ(json["root"]["children"].size(), 1u);
    EXPECT_EQ(json["root"]["children"][0]["name"], "Text: Hello world");

    // An old file that promises more headline records than it has texts fails cleanly.
    std::string broken = OldProjectFile();
    WriteFile(dir / "broken.tkr",
              broken.replace(broken.find(std::string("\x01\0\0\0\x0bHello", 10)), 4,
                             std::string("\0\0\0\0", 4)));
    const RunResult failed = Run({"--dump", (dir / "broken.tkr").string()});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.ErrLines(), 1) << failed.err;
}

TEST_F(CliTest, ReadsButNeverWritesTheDesignersSettings)
{
    // Absent settings stay absent.
    ASSERT_EQ(Run({"--new", "-"}).exitCode, 0);
    EXPECT_FALSE(fs::exists(ConfigFile()));

    // Present settings, odd values included, stay as they were, byte for byte.
    fs::create_directories(ConfigFile().parent_path());
    const std::string stored = "[Options]\nbrowserclasspath=yes\nDay1=Sonntag\n"
                               "NonJavaMessage=@Invalid()\n[Settings]\nWindowPos=1,2,3\n";
    WriteFile(ConfigFile(), stored);
    ASSERT_EQ(Run({"--new", "-"}).exitCode, 0);
    WriteFile(dir / "blank.tkr", NewProject());
    ASSERT_EQ(Run({"--dump", (dir / "blank.tkr").string()}).exitCode, 0);
    EXPECT_EQ(ReadFile(ConfigFile()), stored);
}

} // namespace
