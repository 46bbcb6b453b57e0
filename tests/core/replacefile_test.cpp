// Every file the designer writes (project, page, input file) replaces an existing one the same
// way: the old file's permissions stay, a symbolic link stays a link to the file it names, and
// a failure leaves the target and its folder as they were.
#include "core/replacefile.h"
#include "support/docfixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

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
    std::function<bool(Doc &, const std::string &)> write;
};

const Writer writers[] = {
    {"project", [](Doc &d, const std::string &p) { return d.OnSaveDocument(p, nullptr); }},
    {"page",
     [](Doc &d, const std::string &p) {
         std::string path = p;
         return d.SaveHtml(path, false, true);
     }},
    {"input file",
     [](Doc &d, const std::string &p) {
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

} // namespace
} // namespace tickora
