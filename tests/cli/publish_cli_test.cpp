// tickora-cli publish: the page and every file it needs put into a folder by Copy Locally's
// rules with nobody to ask, and list-resources naming the files that are not there.
#include "clifixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path golden = fs::path(TICKORA_TEST_DATA) / "golden";

using tickora::clitest::ReadFile;
using tickora::clitest::RunResult;
using tickora::clitest::WriteFile;

class PublishCliTest : public tickora::clitest::CliFixture
{
protected:
    // The events fixture in a folder of its own, with the two sounds it plays.
    void SetUp() override
    {
        CliFixture::SetUp();
        fs::create_directories(dir / "src" / "sounds");
        fs::copy_file(golden / "events.tkr", dir / "src" / "news.tkr");
        WriteFile(Ding(), ".snd ding");
        WriteFile(Bell(), ".snd bell");
    }
    std::string Project() const { return (dir / "src" / "news.tkr").string(); }
    fs::path Ding() const { return dir / "src" / "sounds" / "ding.au"; }
    fs::path Bell() const { return dir / "src" / "sounds" / "bell.au"; }
    fs::path Site() const { return dir / "site"; }
    std::string Player() const { return fs::path(TICKORA_CLI).parent_path() / "Tickora.js"; }
    static ino_t Inode(const fs::path &path)
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
};

TEST_F(PublishCliTest, PutsThePageAndItsFilesIntoTheFolder)
{
    const RunResult r = Run({"publish", Project(), Site().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // The page is the one export-page writes, named after the project; the files lie flat.
    EXPECT_EQ(ReadFile(Site() / "news.html"), Run({"export-page", Project()}).out);
    EXPECT_EQ(ReadFile(Site() / "Tickora.js"), ReadFile(Player()));
    EXPECT_EQ(ReadFile(Site() / "ding.au"), ".snd ding");
    EXPECT_EQ(ReadFile(Site() / "bell.au"), ".snd bell");
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(Site()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Tickora.js", "bell.au", "ding.au", "news.html"}));

    // Again: up-to-date copies are kept as they are, even one the user has edited since; a
    // sound changed since it was copied is copied again.
    const ino_t ding = Inode(Site() / "ding.au");
    WriteFile(Site() / "bell.au", ".snd bell, as the user edited it");
    WriteFile(Bell().string() + ".new", ".snd bell, newer");
    fs::rename(Bell().string() + ".new", Bell());
    fs::last_write_time(Bell(), fs::file_time_type::clock::now() + std::chrono::hours(1));
    const RunResult again = Run({"publish", Project(), Site().string() + "/"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Inode(Site() / "ding.au"), ding);
    EXPECT_EQ(ReadFile(Site() / "bell.au"), ".snd bell, newer");

    // A project published before keeps its page's name. Read from standard input, it finds its
    // sounds from the current folder; without a page name it cannot say what to call the page.
    const std::string bytes = ReadFile(Project());
    ASSERT_EQ(bytes.substr(0, 9),
              std::string("\x04"
                          "1.10"
                          "\x02"
                          "68"
                          "\x00",
                          9));
    const fs::path published = dir / "src" / "published.tkr";
    WriteFile(published, bytes.substr(0, 8) + "\x11" + "C:\\site\\index.htm" + bytes.substr(9));
    stdinFile = published;
    const RunResult piped = Run({"publish", "-", (dir / "piped").string()}, dir / "src");
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(ReadFile(dir / "piped" / "index.htm"), Run({"export-page", published.string()}).out);
    EXPECT_EQ(ReadFile(dir / "piped" / "ding.au"), ".snd ding");
    stdinFile = Project();
    const RunResult unnamed = Run({"publish", "-", (dir / "unnamed").string()}, dir / "src");
    stdinFile.clear();
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_EQ(unnamed.err,
              "tickora-cli: standard input: the project names no page; publish it "
              "from its file\n");
}

TEST_F(PublishCliTest, NamesEveryFileNotCopiedAndFails)
{
    fs::remove(Bell());
    WriteFile(Ding(), "-----BEGIN PRIVATE KEY-----");
    const RunResult r = Run({"publish", Project(), Site().string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "tickora-cli: " + Ding().string() + ": not an image or sound; not copied\n"
                  + "tickora-cli: " + Bell().string() + ": no such file; not copied\n");
    // Everything else is in place.
    EXPECT_TRUE(fs::is_regular_file(Site() / "news.html"));
    EXPECT_TRUE(fs::is_regular_file(Site() / "Tickora.js"));
    EXPECT_FALSE(fs::exists(Site() / "ding.au"));

    // list-resources names the missing file too, and still lists it and succeeds.
    const RunResult listed = Run({"list-resources", Project()});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.out.find(Bell().string() + "\n"), std::string::npos);
    EXPECT_NE(listed.err.find("tickora-cli: " + Bell().string() + ": no such file\n"),
              std::string::npos)
        << listed.err;
}

TEST_F(PublishCliTest, RefusesFoldersAndPagesItCannotUse)
{
    WriteFile(dir / "plain", "a file");
    const std::string blank = Run({"--new", "-"}).out;
    struct Case {
        const char *what;
        std::string folder;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"a file", (dir / "plain").string(), (dir / "plain").string() + ": not a folder"},
        {"two levels missing", (dir / "no" / "site").string(),
         (dir / "no" / "site").string() + ": cannot create the folder: No such file or directory"},
        {"a project where the page goes", (dir / "taken").string(),
         (dir / "taken" / "news.html").string() + ": holds a Tickora project; not overwritten"},
    };
    fs::create_directories(dir / "taken");
    WriteFile(dir / "taken" / "news.html", blank);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = Run({"publish", Project(), c.folder});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "tickora-cli: " + c.line + "\n");
    }
    EXPECT_EQ(ReadFile(dir / "taken" / "news.html"), blank);
    EXPECT_FALSE(fs::exists(dir / "taken" / "ding.au"));
}

} // namespace
