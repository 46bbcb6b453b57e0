// Every file the designer writes (project, page, input file) replaces an existing one the same
// way: the old file's permissions stay, a symbolic link stays a link to the file it names, and
// a failure leaves the target and its folder as they were.
#include "core/replacefile.h"
#include "publish/filecopy.h"
#include "support/docfixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

namespace tickora {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t ModeOf(const fs::path &path)
{
    struct stat s {};
    EXPECT_EQ(::stat(path.c_str(), &s), 0);
    return s.st_mode & 07777;
}

struct Writer {
    const char *what;
    std::function<bool(Document &, const std::string &)> write;
};

const Writer writers[] = {
    {"project", [](Document &d, const std::string &p) { return d.OnSaveDocument(p, nullptr); }},
    {"page",
     [](Document &d, const std::string &p) {
         std::string path = p;
         return d.SaveHtml(path, false, true);
     }},
    {"input file",
     [](Document &d, const std::string &p) {
         std::string path = p;
         return d.SaveInputFile(path, false);
     }},
};

class ReplaceFileTest : public DocFixture
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tickora-replace-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(ReplaceFileTest, AnExistingFileKeepsItsPermissionsAndLinksKeepTheirTarget)
{
    for (const Writer &w : writers) {
        SCOPED_TRACE(w.what);
        const fs::path target = dir / (std::string(w.what) + ".out");
        std::ofstream(target) << "old";
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        ASSERT_TRUE(w.write(doc(), target.string()));
        EXPECT_NE(ReadText(target), "old");
        EXPECT_EQ(ModeOf(target), 0600u);

        const fs::path link = dir / (std::string(w.what) + ".link");
        fs::create_symlink(target.filename(), link);
        std::ofstream(target) << "old";
        ASSERT_TRUE(w.write(doc(), link.string()));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_NE(ReadText(target), "old");
        EXPECT_EQ(ReadText(link), ReadText(target));
        EXPECT_EQ(ModeOf(target), 0600u);
    }
    // Nothing but the targets and the links is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 6);
}

TEST_F(ReplaceFileTest, ANewFileGetsTheUsualPermissionsAndAFailureChangesNothing)
{
    const mode_t mask = ::umask(022);
    const fs::path fresh = dir / "fresh.html";
    std::string error;
    EXPECT_TRUE(ReplaceFile(fresh.string(), "abc", 3, error)) << error;
    EXPECT_EQ(ReadText(fresh), "abc");
    EXPECT_EQ(ModeOf(fresh), 0644u);
    ::umask(mask);

    // A folder cannot be replaced, and a missing folder cannot take the temporary file.
    const fs::path folder = dir / "folder.html";
    fs::create_directory(folder);
    EXPECT_FALSE(ReplaceFile(folder.string(), "x", 1, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    error.clear();
    EXPECT_FALSE(ReplaceFile((dir / "missing" / "a.html").string(), "x", 1, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

std::size_t EntriesIn(const fs::path &folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(ReplaceFileTest, TargetsThatAreNotRegularFilesAreRefusedAndLeftAsTheyWere)
{
    const fs::path fifo = dir / "pipe.out";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path folder = dir / "folder.out";
    fs::create_directory(folder);
    const fs::path linkToFifo = dir / "pipe.link";
    fs::create_symlink(fifo.filename(), linkToFifo);
    const fs::path loopA = dir / "loop.a", loopB = dir / "loop.b";
    fs::create_symlink(loopB.filename(), loopA);
    fs::create_symlink(loopA.filename(), loopB);

    struct Case {
        fs::path target;
        const char *reason;
    };
    const Case cases[] = {
        {fifo, "not a regular file"},
        {folder, "not a regular file"},
        {linkToFifo, "not a regular file"},
        {loopA, "the symbolic links in this path form a loop"},
        {loopA / "inside.out", "the symbolic links in this path form a loop"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.string());
        std::string error;
        EXPECT_FALSE(ReplaceFile(c.target.string(), "x", 1, error));
        EXPECT_EQ(error, c.reason);
        for (const Writer &w : writers) {
            SCOPED_TRACE(w.what);
            EXPECT_FALSE(w.write(doc(), c.target.string()));
        }
    }
    // The designer's own messages say the same, as sentences.
    std::string page = fifo.string();
    platform().prompts.clear();
    EXPECT_FALSE(doc().SaveHtml(page, false, false));
    ASSERT_EQ(platform().prompts.size(), 1u);
    EXPECT_EQ(platform().prompts[0].text,
              "An error occurred while writing " + fifo.string() + ".\nNot a regular file.");
    std::string error;
    EXPECT_FALSE(doc().OnOpenDocument(loopA.string(), &error));
    EXPECT_EQ(error, "Failed to open document. The symbolic links in this path form a loop.");

    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_symlink(linkToFifo));
    EXPECT_TRUE(fs::is_symlink(loopA));
    EXPECT_EQ(EntriesIn(dir), 5u);
}

TEST_F(ReplaceFileTest, AReplacedFileKeepsItsOwnerWhereTheProcessMaySetIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a file to another user";
    const fs::path target = dir / "owned.out";
    std::ofstream(target) << "old";
    ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(ReplaceFile(target.string(), "new", 3, error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadText(target), "new");
}

// A target the user may not write is refused as cp refuses it, whatever the folder allows; another
// user's file that the user may write gets the new bytes and keeps its owner. Run as an ordinary
// user (a privileged test process hands the work to a child that becomes one).
TEST_F(ReplaceFileTest, WriteProtectedAndForeignTargetsAreTreatedAsCpWould)
{
    const uid_t me = ::geteuid() == 0 ? 65534 : ::geteuid();
    const uid_t other = ::geteuid() == 0 ? 0 : uid_t(-1);
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    struct Case {
        const char *name;
        uid_t owner;
        mode_t mode;
        const char *outcome; // "" for success, else the error
        const char *expected;
    };
    std::vector<Case> cases = {
        {"mine.tkr", me, 0644, "", "new"},
        {"protected.tkr", me, 0444, "Permission denied", "old"},
        {"protected.html", me, 0400, "Permission denied", "old"},
    };
    if (other != uid_t(-1)) {
        cases.push_back({"theirs.tkr", other, 0644, "Permission denied", "old"});
        cases.push_back({"shared.html", other, 0666, "", "new"});
    }
    for (const Case &c : cases) {
        std::ofstream(dir / c.name) << "old";
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown((dir / c.name).c_str(), c.owner, c.owner), 0);
        }
        ASSERT_EQ(::chmod((dir / c.name).c_str(), c.mode), 0);
    }
    int results[2];
    ASSERT_EQ(::pipe(results), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(me) != 0 || ::setuid(me) != 0))
            ::_exit(3);
        for (const Case &c : cases) {
            std::string error;
            const std::string line =
                (ReplaceFile((dir / c.name).string(), "new", 3, error) ? "" : error) + "\n";
            if (::write(results[1], line.data(), line.size()) < 0)
                ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(results[1]);
    std::string got;
    char buffer[256];
    for (ssize_t n; (n = ::read(results[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    ::close(results[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::size_t at = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t end = got.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(got.substr(at, end - at), c.outcome);
        at = end + 1;
        EXPECT_EQ(ReadText(dir / c.name), c.expected);
        EXPECT_EQ(ModeOf(dir / c.name), c.mode);
        struct stat st {};
        ASSERT_EQ(::stat((dir / c.name).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.owner);
    }
    EXPECT_EQ(EntriesIn(dir), cases.size());
}

TEST_F(ReplaceFileTest, AFullDiskGivesItsRealReasonAndKeepsTheOldFile)
{
    const fs::path small = dir / "small";
    fs::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this process may not mount a small file system to fill";
    const fs::path target = small / "page.html";
    std::ofstream(target) << "old";
    const std::vector<char> big(1 << 20, 'x');
    std::string error;
    EXPECT_FALSE(ReplaceFile(target.string(), big.data(), big.size(), error));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_EQ(ReadText(target), "old");
    EXPECT_EQ(EntriesIn(small), 1u);
    ::umount(small.c_str());
}

// The temporary files of a target left in its folder: ".NAME.tickora-" and six letters or digits.
std::vector<fs::path> LeftoversOf(const fs::path &target)
{
    std::vector<fs::path> found;
    const std::string prefix = "." + target.filename().string() + ".tickora-";
    for (const fs::directory_entry &e : fs::directory_iterator(target.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            found.push_back(e.path());
    }
    return found;
}

void MakeOld(const fs::path &path)
{
    const timespec times[2] = {{::time(nullptr) - 2 * 3600, 0}, {::time(nullptr) - 2 * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// A process killed at any moment of a save leaves either the old file or the whole new one.
// Only a kill in the instant between naming the new file and renaming it may leave that file
// too, and the next save removes it once it is old.
TEST_F(ReplaceFileTest, KillingTheWriterLeavesTheTargetWholeAndNoLastingLeftovers)
{
    const fs::path target = dir / "project.tkr";
    const std::vector<char> bytes(8 << 20, 'p');
    std::ofstream(target) << "old";
    std::mt19937 random(12345);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                std::string error;
                ReplaceFile(target.string(), bytes.data(), bytes.size(), error);
            }
        }
        ::usleep(1000 + random() % 40000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(EntriesIn(dir), 1 + LeftoversOf(target).size()) << "after round " << round;
        const std::uintmax_t size = fs::file_size(target);
        EXPECT_TRUE(size == 3 || size == bytes.size()) << size;
    }
    for (const fs::path &left : LeftoversOf(target))
        MakeOld(left);
    std::string error;
    ASSERT_TRUE(ReplaceFile(target.string(), "new", 3, error)) << error;
    EXPECT_EQ(EntriesIn(dir), 1u);
}

// Only the target's own temporary files that nobody has touched for an hour go; another
// file's, a fresh one (a save under way), and anything that only looks alike stay.
TEST_F(ReplaceFileTest, ASaveRemovesOnlyOldLeftoversOfItsOwnTarget)
{
    const fs::path target = dir / "page.html";
    std::ofstream(target) << "old";
    struct Entry {
        const char *name;
        bool old;
        bool removed;
    } entries[] = {
        {".page.html.tickora-Ab3xY9", true, true},   {".page.html.tickora-QQQQQQ", true, true},
        {".page.html.tickora-fresh1", false, false}, {".page.html.tickora-Ab3-Y9", true, false},
        {".page.html.tickora-Ab3xY9z", true, false}, {".other.html.tickora-Ab3xY9", true, false},
        {".page.htm.tickora-Ab3xY9", true, false},   {"page.html.tickora-Ab3xY9", true, false},
        {".page.html.Ab3xY9", true, false},
    };
    for (const Entry &e : entries) {
        std::ofstream(dir / e.name) << "x";
        if (e.old)
            MakeOld(dir / e.name);
    }
    // Lookalikes that are not plain files stay whatever their age.
    fs::create_directory(dir / ".page.html.tickora-folder");
    MakeOld(dir / ".page.html.tickora-folder");
    fs::create_symlink(target, dir / ".page.html.tickora-link01");
    MakeOld(dir / ".page.html.tickora-link01");

    std::string error;
    ASSERT_TRUE(ReplaceFile(target.string(), "new", 3, error)) << error;
    for (const Entry &e : entries)
        EXPECT_EQ(fs::exists(dir / e.name), !e.removed) << e.name;
    EXPECT_TRUE(fs::is_directory(dir / ".page.html.tickora-folder"));
    EXPECT_TRUE(fs::is_symlink(dir / ".page.html.tickora-link01"));
    EXPECT_EQ(ReadText(target), "new");
}

// Files a user keeps beside a project or page, however old and whatever they are called, are
// never taken for a writer's leftovers: not by the project, page or input file writers, not by
// the plain writer, not by the copy that publishing makes.
TEST_F(ReplaceFileTest, NoWriterRemovesTheUsersOwnFilesBesideItsTarget)
{
    const char *userNames[] = {
        "NAME.backup", "NAME.v2023a", "NAME.BACKUP",  ".NAME.swp",           "NAME~",
        "NAME.Ab3xY9", "NAME.XXXXXX", ".NAME.Ab3xY9", "NAME.tickora-Ab3xY9",
    };
    const fs::path source = dir / "source.gif";
    std::ofstream(source) << "GIF89a";
    std::vector<Writer> all(std::begin(writers), std::end(writers));
    all.push_back({"plain", [](Document &, const std::string &p) {
                       std::string error;
                       return ReplaceFile(p, "new", 3, error);
                   }});
    all.push_back({"publish copy", [&](Document &, const std::string &p) {
                       std::string error;
                       return CopyReplacing(source.string(), p, error);
                   }});
    for (const Writer &w : all) {
        SCOPED_TRACE(w.what);
        const fs::path folder = dir / w.what;
        fs::create_directory(folder);
        const std::string target = "news.tkr";
        std::ofstream(folder / target) << "old";
        std::vector<fs::path> kept;
        for (std::string name : userNames) {
            name.replace(name.find("NAME"), 4, target);
            kept.push_back(folder / name);
            std::ofstream(kept.back()) << "mine";
            MakeOld(kept.back());
        }
        ASSERT_TRUE(w.write(doc(), (folder / target).string()));
        ASSERT_TRUE(w.write(doc(), (folder / target).string()));
        for (const fs::path &file : kept)
            EXPECT_EQ(ReadText(file), "mine") << file.filename();
        EXPECT_EQ(EntriesIn(folder), kept.size() + 1);
    }
}

} // namespace
} // namespace tickora
