// tickora-cli's command line: the subcommands against the earlier forms they stand beside,
// standard input, the usual option spellings, usage errors, and the files it refuses to write.
#include "clifixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path golden = fs::path(TICKORA_TEST_DATA) / "golden";

using tickora::clitest::ReadFile;
using tickora::clitest::RunResult;
using tickora::clitest::WriteFile;

using CommandLineTest = tickora::clitest::CliFixture;

std::string Joined(const std::vector<std::string> &args)
{
    std::string text;
    for (const std::string &arg : args)
        text += "[" + arg + "]";
    return text;
}

// Every subcommand writes what its earlier form writes, however its output and its project are
// named: -o, --output=, -oOUT, standard output, and the project on standard input.
TEST_F(CommandLineTest, SubcommandsWriteWhatTheEarlierFormsWrite)
{
    const struct {
        const char *command;
        bool outputFirst; // the earlier form names OUT before PROJECT
    } commands[] = {
        {"dump", false},          {"list-resources", false}, {"export-page", true},
        {"export-preview", true}, {"export-segment", true},  {"export-input", true},
        {"convert", true},
    };
    const fs::path out = dir / "out";
    for (const char *fixture : {"headlines.tkr", "events.tkr"}) {
        const std::string project = (golden / fixture).string();
        for (const auto &c : commands) {
            SCOPED_TRACE(std::string(c.command) + " " + fixture);
            const std::string earlierOption = std::string("--") + c.command;
            const RunResult earlier = c.outputFirst ? Run({earlierOption, "-", project})
                                                    : Run({earlierOption, project});
            ASSERT_EQ(earlier.exitCode, 0) << earlier.err;
            ASSERT_FALSE(earlier.out.empty());

            const std::vector<std::vector<std::string>> toFile = {
                {c.command, project, "-o", out.string()},
                {c.command, "-o", out.string(), project},
                {c.command, project, "--output=" + out.string()},
                {c.command, project, "--output", out.string()},
                {c.command, "-o" + out.string(), project},
            };
            for (const auto &args : toFile) {
                SCOPED_TRACE(Joined(args));
                fs::remove(out);
                const RunResult r = Run(args);
                EXPECT_EQ(r.exitCode, 0) << r.err;
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(ReadFile(out), earlier.out);
            }
            // Relative names resolve against the current folder for a project read from
            // standard input, so it runs in the project's folder.
            std::vector<std::vector<std::string>> toStdout = {{c.command, project, "-o", "-"}};
            if (std::string(c.command) != "convert")
                toStdout.push_back({c.command, project});
            for (const auto &args : toStdout) {
                SCOPED_TRACE(Joined(args));
                const RunResult r = Run(args);
                EXPECT_EQ(r.exitCode, 0) << r.err;
                EXPECT_EQ(r.out, earlier.out);
            }
            stdinFile = project;
            const RunResult piped = Run({c.command, "-", "-o", "-"}, golden);
            stdinFile.clear();
            EXPECT_EQ(piped.exitCode, 0) << piped.err;
            EXPECT_EQ(piped.out, earlier.out);
        }
    }
    const RunResult made = Run({"new", "-o", out.string()});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(ReadFile(out).size(), Run({"--new", "-"}).out.size());
}

TEST_F(CommandLineTest, UsualConventions)
{
    const std::string project = (golden / "blank.tkr").string();
    // "--" ends the options: an operand may then begin with a dash.
    fs::copy_file(project, dir / "-odd.tkr");
    const RunResult dashed = Run({"export-page", "-o", "-", "--", "-odd.tkr"}, dir);
    EXPECT_EQ(dashed.exitCode, 0) << dashed.err;
    EXPECT_EQ(dashed.out, Run({"export-page", project}).out);

    // File names are bytes, whatever their encoding.
    const std::string latin1 = "caf\xe9.tkr";
    const std::string invalid = "\xff\xfe.html";
    fs::copy_file(project, dir / latin1);
    const RunResult bytes = Run({"export-page", latin1, "-o", invalid}, dir);
    EXPECT_EQ(bytes.exitCode, 0) << bytes.err;
    EXPECT_EQ(ReadFile(dir / invalid), dashed.out);

    for (const char *version : {"-v", "--version"}) {
        const RunResult r = Run({version});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, "tickora-cli 1.10 (build 68)\n");
    }

    // The help, whole and for one command, fits 80 columns and names every command.
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, Run({"-h"}).out);
    for (const char *command :
         {"dump", "convert", "new", "export-page", "export-preview", "export-segment",
          "export-input", "list-resources", "publish", "import-feed"})
        EXPECT_NE(help.out.find("\n  " + std::string(command) + " "), std::string::npos) << command;
    const RunResult commandHelp = Run({"export-page", "--help"});
    EXPECT_EQ(commandHelp.exitCode, 0);
    EXPECT_EQ(commandHelp.out.rfind("Usage: tickora-cli export-page PROJECT [-o OUT]", 0), 0u)
        << commandHelp.out;
    const RunResult feedHelp = Run({"import-feed", "--help"});
    EXPECT_EQ(feedHelp.exitCode, 0);
    EXPECT_EQ(feedHelp.out.rfind("Usage: tickora-cli import-feed PROJECT FEED -o OUT", 0), 0u)
        << feedHelp.out;
    for (const RunResult *r : {&help, &commandHelp, &feedHelp}) {
        std::size_t start = 0;
        while (start < r->out.size()) {
            const std::size_t end = r->out.find('\n', start);
            ASSERT_NE(end, std::string::npos);
            EXPECT_LE(end - start, 80u) << r->out.substr(start, end - start);
            start = end + 1;
        }
    }
}

TEST_F(CommandLineTest, UsageErrorsExitTwoWithOneLineAndWriteNothing)
{
    const std::string project = (golden / "blank.tkr").string();
    const std::string out = (dir / "out").string();
    const std::vector<std::vector<std::string>> cases = {
        {"bogus"},
        {"-x"},
        {"--bogus", project},
        {"export-page"},
        {"export-page", project, project},
        {"export-page", project, "-o", out, "-o", out},
        {"export-page", project, "-o"},
        {"export-page", project, "--output"},
        {"export-page", project, "-o", ""},
        {"export-page", ""},
        {"convert", project},
        {"new"},
        {"new", out},
        {"publish", project},
        {"publish", project, out, "-o", out},
        {"--export-page", out, project, "-o", out},
        {"--dump", project, "--export-page", out},
        {"dump", "--dump", project},
        {"--help=yes"},
        {"-v", "dump"},
        {"--version", project},
        {"export-page", project, "--script-player", "maybe"},
    };
    for (const auto &args : cases) {
        SCOPED_TRACE(Joined(args));
        const RunResult r = Run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.ErrLines(), 1) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(out));
    }
}

// A page, segment, input file, dump or list never replaces a project, and no command but
// convert writes over the project it reads; convert may rewrite its own file.
TEST_F(CommandLineTest, RefusesToOverwriteProjects)
{
    const std::string blank = Run({"--new", "-"}).out;
    const fs::path project = dir / "news.tkr";
    const fs::path other = dir / "other.tkr";
    const std::string projectBytes = ReadFile(golden / "headlines.tkr");
    fs::create_symlink("news.tkr", dir / "link.tkr");
    const std::string p = project.string();
    const std::string o = other.string();
    const std::string link = (dir / "link.tkr").string();
    const std::string hard = (dir / "hard.tkr").string();

    struct Case {
        std::vector<std::string> args;
        std::string line; // "" when the command is to succeed
    };
    const std::string holds = ": holds a Tickora project; not overwritten";
    const std::string isInput = ": is the project being read; not overwritten";
    const std::vector<Case> cases = {
        {{"export-page", p, "-o", o}, o + holds},
        {{"export-preview", p, "-o", o}, o + holds},
        {{"export-segment", p, "-o", o}, o + holds},
        {{"export-input", p, "-o", o}, o + holds},
        {{"dump", p, "-o", o}, o + holds},
        {{"list-resources", p, "-o", o}, o + holds},
        {{"--export-page", o, p}, o + holds},
        {{"--export-input", o, p}, o + holds},
        {{"export-page", p, "-o", p}, p + isInput},
        {{"--export-segment", p, p}, p + isInput},
        {{"export-page", p, "-o", link}, link + isInput},
        {{"export-page", link, "-o", hard}, hard + isInput},
        {{"convert", p, "-o", o}, ""},
        {{"convert", p, "-o", p}, ""},
        {{"--convert", p, p}, ""},
        {{"new", "-o", o}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Joined(c.args));
        WriteFile(project, projectBytes);
        WriteFile(other, blank);
        fs::remove(hard);
        fs::create_hard_link(project, hard);
        const RunResult r = Run(c.args);
        if (c.line.empty()) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(ReadFile(project), projectBytes);
            continue;
        }
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "tickora-cli: " + c.line + "\n");
        EXPECT_EQ(ReadFile(project), projectBytes);
        EXPECT_EQ(ReadFile(other), blank);
    }
    // Anything else is replaced as before, an empty file included.
    WriteFile(dir / "page.html", "");
    EXPECT_EQ(Run({"export-page", p, "-o", (dir / "page.html").string()}).exitCode, 0);
    EXPECT_EQ(ReadFile(dir / "page.html"), Run({"export-page", p}).out);
}

// A project on standard input is checked as a file is; what can be no project is refused at
// its first bytes, so an endless stream ends the command at once.
TEST_F(CommandLineTest, ProjectsFromStandardInput)
{
    const std::string blank = ReadFile(golden / "blank.tkr");
    WriteFile(dir / "truncated.tkr", blank.substr(0, blank.size() / 2));
    WriteFile(dir / "empty.tkr", "");
    for (const std::string &input : {(dir / "truncated.tkr").string(), (dir / "empty.tkr").string(),
                                     std::string("/dev/zero")}) {
        SCOPED_TRACE(input);
        for (const char *command : {"dump", "export-page"}) {
            stdinFile = input;
            const RunResult r = Run({command, "-"});
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.ErrLines(), 1) << r.err;
            EXPECT_EQ(r.err.rfind("tickora-cli: standard input: ", 0), 0u) << r.err;
            EXPECT_EQ(r.out, "");
        }
    }
    stdinFile.clear();
}

} // namespace
