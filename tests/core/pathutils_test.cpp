// Path algorithms: which names are addresses, how resources are named in the page, where
// relative names are taken from.
#include "core/pathutils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tickora {
namespace {

// Each row pairs a name with the prefix DriveOf should return and the kind ClassifyPath should
// give: 0 for names with no drive or scheme (POSIX absolute paths and the empty name included), 1
// for a drive letter with or without a backslash, 2 for a scheme such as http: or file:.
TEST(PathUtils, DriveAndClassification)
{
    const struct {
        const char *name;
        const char *drive;
        int kind;
    } cases[] = {
        {"logo.gif", "", 0},
        {"images/logo.gif", "", 0},
        {"..\\images\\logo.gif", "", 0},
        {"/home/user/logo.gif", "", 0},
        {"", "", 0},
        {"C:\\web\\logo.gif", "C:\\", 1},
        {"c:\\web\\logo.gif", "c:\\", 1}, // there is no current drive to match here
        {"D:logo.gif", "D:", 1},
        {"http://example.com/logo.gif", "http:", 2},
        {"file:///tmp/x.au", "file:", 2},
    };
    for (const auto &c : cases) {
        // The streamed name labels a failing expectation, so the failing row can be found in the
        // output.
        EXPECT_EQ(DriveOf(c.name), c.drive) << c.name;
        EXPECT_EQ(ClassifyPath(c.name), c.kind) << c.name;
    }
}

// FileNameOf keeps only what follows the last slash, backslash or drive colon. PageResourceName
// keeps that same tail for local names but returns an address whole. PageResourceNameIn must agree
// with it on every row.
TEST(PathUtils, FileNamesAndPageResourceNames)
{
    const struct {
        const char *path;
        const char *fileName;
        const char *pageName;
    } cases[] = {
        {"", "", ""},
        {"logo.gif", "logo.gif", "logo.gif"},
        {"C:\\web\\img\\logo.gif", "logo.gif", "logo.gif"},
        {"/srv/www/img/logo.gif", "logo.gif", "logo.gif"},
        {"mixed/dir\\logo.gif", "logo.gif", "logo.gif"},
        {"C:logo.gif", "logo.gif", "logo.gif"},
        {"http://example.com/a/b.gif", "b.gif", "http://example.com/a/b.gif"},
        {"folder/", "", ""},
        {"ftp://host/a\\b.gif", "b.gif", "ftp://host/a\\b.gif"},
        {"C:", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileNameOf(c.path), c.fileName) << c.path;
        EXPECT_EQ(PageResourceName(c.path), c.pageName) << c.path;
        EXPECT_EQ(PageResourceNameIn(c.path), c.pageName) << c.path;
    }
}

TEST(PathUtils, CompactPathShortensTheFolderChainOnce)
{
    // 40 characters: a drive, three folders and a file name.
    const std::string longPath = "C:\\first_folder\\second\\third\\file123.txt";
    // The length check pins the arithmetic below. At limit 30 the folders between the drive and
    // the last folder become "...", giving 24 characters. At limit 40 the path already fits and
    // comes back unchanged.
    ASSERT_EQ(longPath.size(), 40u);
    EXPECT_EQ(CompactPath(longPath, 30), "C:\\...\\third\\file123.txt");
    EXPECT_EQ(CompactPath(longPath, 40), longPath);
    EXPECT_EQ(CompactPath("/home/someone/pictures/holiday/beach.gif", 30),
              "/.../holiday/beach.gif");
    // With no folder between the root and the file name there is nothing to shorten, so the path
    // comes back whole even though it exceeds the limit.
    EXPECT_EQ(CompactPath("C:\\a_very_long_file_name_in_the_root.gif", 10),
              "C:\\a_very_long_file_name_in_the_root.gif");
    EXPECT_EQ(CompactPath("no_folder_at_all_in_this_name.gif", 5),
              "no_folder_at_all_in_this_name.gif");
}

TEST(PathUtils, ReplaceChars)
{
    // Each listed character is replaced one for one, so "\r\n" becomes two spaces, not one.
    EXPECT_EQ(ReplaceChars("a\r\nb\tc\fd", "\r\t\n\f", ' '), "a  b c d");
    EXPECT_EQ(ReplaceChars("", "x", ' '), "");
    EXPECT_EQ(ReplaceChars("abc", "", '-'), "abc");
}

class ProgramFolderTest : public ::testing::Test
{
protected:
    // The program folder is process-wide state, so resetting it after each test keeps one test's
    // folder from leaking into the next.
    void TearDown() override { SetProgramFolder({}); }
};

TEST_F(ProgramFolderTest, DefaultIsTheExecutablesFolderWithATrailingSeparator)
{
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ProgramFolderTest, ResolveInProgramFolder)
{
    SetProgramFolder("/opt/tickora");
    // The stored folder gains a trailing separator, so resolved names are joined without adding
    // one.
    EXPECT_EQ(GetProgramFolder(), "/opt/tickora/");
    EXPECT_EQ(ResolveInProgramFolder(""), "");
    EXPECT_EQ(ResolveInProgramFolder("a"), "/opt/tickora/a");
    // Names are normalised after joining, so "sounds/.." cancels out.
    EXPECT_EQ(ResolveInProgramFolder("sounds/../ding.au"), "/opt/tickora/ding.au");
    // Names that start with either slash or with a drive are taken as absolute and returned
    // unchanged.
    EXPECT_EQ(ResolveInProgramFolder("/abs/ding.au"), "/abs/ding.au");
    EXPECT_EQ(ResolveInProgramFolder("\\abs\\ding.au"), "\\abs\\ding.au");
    EXPECT_EQ(ResolveInProgramFolder("C:\\x.au"), "C:\\x.au");
    // A one-character name is always relative, even a separator.
    EXPECT_EQ(ResolveInProgramFolder("/"), "/opt/tickora/");
}

TEST_F(ProgramFolderTest, PreviewFolderIsInAWritableProgramFolderElseInTheUsersCache)
{
    namespace fs = std::filesystem;
    // The process id in the folder name keeps concurrent runs of this test apart.
    const fs::path dir = fs::temp_directory_path()
        / ("tickora-preview-" + std::to_string(::getpid()));
    fs::create_directories(dir / "program");
    // The variable is saved because setenv changes it for the whole process; it is restored or
    // unset at the end.
    const char *oldCache = std::getenv("XDG_CACHE_HOME");
    const std::string saved = oldCache ? oldCache : "";
    ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);

    const std::string inProgram = (dir / "program" / "Preview/").string();
    // A writable folder, with or without a trailing slash, gets "Preview/" inside it.
    EXPECT_EQ(PreviewFolderFor((dir / "program").string()), inProgram);
    EXPECT_EQ(PreviewFolderFor((dir / "program/").string()), inProgram);
    // A folder nobody can write to (here: one that does not exist) is left alone.
    const std::string cached = (dir / "cache" / "tickora" / "Preview/").string();
    EXPECT_EQ(PreviewFolderFor((dir / "missing").string()), cached);
    // An empty folder name also falls back to the cache folder.
    EXPECT_EQ(PreviewFolderFor(""), cached);
    // A relative cache setting is not a place to write to: the home folder's cache is used.
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
    const char *home = std::getenv("HOME");
    // This check runs only when HOME is absolute, since the expected fallback is built from it.
    if (home && home[0] == '/') {
        EXPECT_EQ(PreviewFolderFor((dir / "missing").string()),
                  std::string(home) + "/.cache/tickora/Preview/");
    }

    if (oldCache)
        ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
    fs::remove_all(dir);
}

TEST(PathUtils, CombinePathGivesOneSeparatorBetweenParts)
{
    // Empty parts still leave one trailing separator, and a separator already present is not
    // doubled.
    EXPECT_EQ(CombinePath("/tmp/site", "", ""), "/tmp/site/");
    EXPECT_EQ(CombinePath("/tmp/site/", "", ""), "/tmp/site/");
    // Spaces around each part are trimmed before joining.
    EXPECT_EQ(CombinePath("/tmp/site  ", "  images", "a.gif"), "/tmp/site/images/a.gif");
    // A sub folder that starts with a separator is dropped rather than taken as absolute.
    EXPECT_EQ(CombinePath("/tmp/site", "/ignored", "a.gif"), "/tmp/site/a.gif");
    EXPECT_EQ(CombinePath("/tmp/site", "sub/", "a.gif"), "/tmp/site/sub/a.gif");
    const std::string relative = CombinePath("rel", "", "x");
    // A relative base is resolved against the current working directory.
    EXPECT_EQ(relative, (std::filesystem::current_path() / "rel" / "x").string());
}

TEST(PathUtils, AbsolutePathTakesRelativeNamesFromTheGivenFolder)
{
    EXPECT_EQ(AbsolutePath("img.gif", "/p/proj/"), "/p/proj/img.gif");
    EXPECT_EQ(AbsolutePath(".\\img.gif", "/p/proj/"), "/p/proj/img.gif");
    // Backslashes in relative names act as separators, and ".." climbs above the given folder.
    EXPECT_EQ(AbsolutePath("..\\art\\img.gif", "/p/proj/"), "/p/art/img.gif");
    EXPECT_EQ(AbsolutePath("/x/img.gif", "/p/proj/"), "/x/img.gif");
    EXPECT_EQ(AbsolutePath("C:\\img.gif", "/p/proj/"), "C:\\img.gif");
    // A relative folder (a project opened by a relative name) is taken from the current one.
    EXPECT_EQ(AbsolutePath("img.gif", "site/"),
              (std::filesystem::current_path() / "site" / "img.gif").string());
    EXPECT_EQ(AbsolutePath("img.gif"), (std::filesystem::current_path() / "img.gif").string());
    // FolderOf keeps the trailing separator, and a bare name has an empty folder.
    EXPECT_EQ(FolderOf("/p/proj/site.tkr"), "/p/proj/");
    EXPECT_EQ(FolderOf("site.tkr"), "");
}

} // namespace
} // namespace tickora
