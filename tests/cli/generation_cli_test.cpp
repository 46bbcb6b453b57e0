// tickora-cli's generation commands, run as a separate process on the fixture projects: each
// output byte for byte what the designer writes, the designer's settings read and never
// written, relative resources taken from the project file's folder.
#include "clifixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path golden = fs::path(TICKORA_TEST_DATA) / "golden";

using tickora::clitest::ReadFile;
using tickora::clitest::RunResult;

using GenerationCliTest = tickora::clitest::CliFixture;

// The page with the script player's line after the applet element.
std::string WithPlayerLine(std::string page, const std::string &source = "Tickora.js")
{
    const std::string applet = "</APPLET>\r\n";
    const std::size_t at = page.find(applet);
    if (at != std::string::npos)
        page.insert(at + applet.size(), "<SCRIPT SRC=\"" + source + "\"></SCRIPT>\r\n");
    return page;
}

// Every fixture made with the designer's default settings, the script player switched off.
TEST_F(GenerationCliTest, ExportsMatchTheDesignersOutputs)
{
    const struct {
        const char *option;
        const char *suffix;
    } exports[] = {
        {"--export-page", ".page.html"},
        {"--export-preview", ".preview.html"},
        {"--export-segment", ".segment.html"},
        {"--export-input", ".input.txt"},
    };
    for (const char *fixture : {"blank", "headlines", "events", "inputfile"}) {
        const std::string project = (golden / (std::string(fixture) + ".tkr")).string();
        for (const auto &e : exports) {
            const std::string expected = ReadFile(golden / (std::string(fixture) + e.suffix));
            const RunResult toStdout = Run({"--script-player", "no", e.option, "-", project});
            EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err;
            EXPECT_EQ(toStdout.out, expected) << fixture << " " << e.option;

            const fs::path out = dir / "out.txt";
            const RunResult toFile = Run(
                {e.option, out.string(), project, "--script-player", "no"});
            EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
            EXPECT_EQ(toFile.out, "");
            EXPECT_EQ(ReadFile(out), expected) << fixture << " " << e.option;
        }
    }
    EXPECT_FALSE(fs::exists(ConfigFile())) << "settings must never be written";
}

TEST_F(GenerationCliTest, ScriptPlayerFollowsTheSettingUnlessTheOptionOverridesIt)
{
    const std::string project = (golden / "blank.tkr").string();
    const std::string plain = ReadFile(golden / "blank.page.html");
    EXPECT_EQ(Run({"--export-page", "-", project}).out, WithPlayerLine(plain));
    EXPECT_EQ(Run({"--export-segment", "-", project}).out,
              WithPlayerLine(ReadFile(golden / "blank.segment.html")));
    EXPECT_EQ(Run({"--export-page", "-", (golden / "inputfile.tkr").string()}).out,
              WithPlayerLine(ReadFile(golden / "inputfile.page.html"),
                             "http://example.com/applets/Tickora.js"));

    fs::create_directories(ConfigFile().parent_path());
    std::ofstream(ConfigFile()) << "[Options]\nScriptPlayer=0\n";
    EXPECT_EQ(Run({"--export-page", "-", project}).out, plain);
    EXPECT_EQ(Run({"--script-player", "yes", "--export-page", "-", project}).out,
              WithPlayerLine(plain));

    for (const std::vector<std::string> &bad :
         {std::vector<std::string>{"--script-player", "maybe", "--export-page", "-", project},
          {"--export-page", "-", project, "--script-player"},
          {"--script-player", "1", "--list-resources", project}}) {
        const RunResult run = Run(bad);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--script-player yes|no"), std::string::npos);
    }
}

TEST_F(GenerationCliTest, ReadsConfiguredNamesAndMessageButNeverWritesThem)
{
    fs::create_directories(ConfigFile().parent_path());
    const std::string config =
        "[Options]\nDay2=Montag\nMeridiem2=p.m.\nNonJavaMessage=\nScriptPlayer=0\n";
    std::ofstream(ConfigFile()) << config;
    const std::string project = (golden / "settings.tkr").string();
    const RunResult page = Run({"--export-page", "-", project});
    EXPECT_EQ(page.exitCode, 0) << page.err;
    EXPECT_EQ(page.out, ReadFile(golden / "settings.page.html"));
    const RunResult input = Run({"--export-input", "-", project});
    EXPECT_EQ(input.out, ReadFile(golden / "settings.input.txt"));
    EXPECT_EQ(ReadFile(ConfigFile()), config);
}

TEST_F(GenerationCliTest, ListsResourcesRelativeToTheProjectFile)
{
    const fs::path site = dir / "site";
    fs::create_directories(site);
    fs::copy_file(golden / "headlines.tkr", site / "project.tkr");
    const RunResult run = Run({"--list-resources", (site / "project.tkr").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string program = fs::path(TICKORA_CLI).parent_path().string() + "/";
    const std::string images = (site / "images" / "photo.gif").string() + "\n"
        + "C:\\pictures\\logo.gif\n";
    // The build tree holds the script player and none of the Java applet's files.
    EXPECT_EQ(run.out, program + "Tickora.js\n" + images);
    EXPECT_TRUE(fs::is_regular_file(program + "Tickora.js"));
    const RunResult javaOnly = Run(
        {"--list-resources", (site / "project.tkr").string(), "--script-player", "no"});
    EXPECT_EQ(javaOnly.out,
              program + "Tickora.class\n" + program + "Tickora.jar\n" + program + "Tickora.cab\n"
                  + program + "ZeltaJfc3.class\n" + images);

    // Named relative to the working folder, the project still gives absolute paths.
    const RunResult relative = Run({"--list-resources", "site/project.tkr"}, dir);
    EXPECT_EQ(relative.exitCode, 0) << relative.err;
    EXPECT_EQ(relative.out, run.out);

    // A file that is no image (a private one, say) is still listed, and marked on standard error.
    fs::create_directories(site / "images");
    std::ofstream(site / "images" / "photo.gif") << "-----BEGIN PRIVATE KEY-----";
    // The other image, named by a Windows path, is not there.
    const std::string missing = "tickora-cli: C:\\pictures\\logo.gif: no such file\n";
    const RunResult marked = Run({"--list-resources", (site / "project.tkr").string()});
    EXPECT_EQ(marked.out, run.out);
    EXPECT_EQ(marked.err,
              "tickora-cli: " + (site / "images" / "photo.gif").string()
                  + ": not an image or sound; not copied\n" + missing);
    std::ofstream(site / "images" / "photo.gif") << "GIF89a";
    EXPECT_EQ(Run({"--list-resources", (site / "project.tkr").string()}).err, missing);

    const RunResult events = Run({"--list-resources", (golden / "events.tkr").string()});
    EXPECT_NE(events.out.find((golden / "sounds" / "ding.au").string() + "\n"), std::string::npos);
    EXPECT_NE(events.out.find((golden / "sounds" / "bell.au").string() + "\n"), std::string::npos);
    EXPECT_EQ(events.out.find("loop.au"), std::string::npos);
}

TEST_F(GenerationCliTest, FailuresAndUsage)
{
    const RunResult missing = Run({"--export-page", "-", (dir / "nothing.tkr").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("nothing.tkr"), std::string::npos);

    const std::string corrupt = (dir / "corrupt.tkr").string();
    std::ofstream(corrupt) << "not a project";
    EXPECT_EQ(Run({"--export-input", "-", corrupt}).exitCode, 1);
    EXPECT_EQ(Run({"--list-resources", corrupt}).exitCode, 1);

    EXPECT_EQ(Run({"--export-segment", "-"}).exitCode, 2);
    EXPECT_EQ(Run({"--list-resources"}).exitCode, 2);

    const RunResult unwritable = Run({"--export-preview", (dir / "no" / "such" / "x.html").string(),
                                      (golden / "blank.tkr").string()});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("x.html"), std::string::npos);
}

} // namespace
