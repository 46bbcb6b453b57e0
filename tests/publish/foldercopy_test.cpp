// Publishing into a folder without questions: which files go, which stay, and why.
#include "publish/foldercopy.h"

#include "core/pathutils.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace tickora {
namespace {

// An image and a sound of the project's, and one of the program's own files (no image).
const std::string kImage = "GIF89a image";
const std::string kSound = ".snd sound";

struct Env {
    Env() { SetProgramFolder(temp.Folder("program")); }
    ~Env() { SetProgramFolder({}); }
    TempFolder temp;
    std::string out = temp.Path("out");
    std::string image = temp.Write("src/a.gif", kImage);
    std::string sound = temp.Write("src/b.au", kSound);
    std::string player = temp.Write("program/Tickora.js", "// player");
    std::string Target(const std::string &name) const { return out + "/" + name; }
    // The target's inode, to tell a kept file from one written again.
    ino_t Inode(const std::string &name) const
    {
        struct stat st {};
        return ::stat(Target(name).c_str(), &st) == 0 ? st.st_ino : 0;
    }
};

TEST(FolderCopy, WhatIsCopiedAndWhatIsReported)
{
    struct Case {
        const char *name;
        std::function<std::vector<std::string>(Env &)> files; // may prepare files too
        std::vector<std::string> taken;
        // The files reported, each as "name: reason" with the source's name only.
        std::vector<std::string> reported;
        std::function<void(Env &)> check;
    };
    const auto name = [](const std::string &path) { return FileNameOf(path); };
    const Case cases[] = {
        {"images, sounds and the program's files",
         [](Env &e) {
             return std::vector<std::string>{e.player, e.image, e.sound};
         },
         {},
         {},
         [](Env &e) {
             EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kImage);
             EXPECT_EQ(TempFolder::Read(e.Target("b.au")), kSound);
             EXPECT_EQ(TempFolder::Read(e.Target("Tickora.js")), "// player");
         }},
        {"missing, a folder, and no image or sound",
         [](Env &e) {
             std::filesystem::create_directories(e.temp.Path("src/dir.gif"));
             const std::string key = e.temp.Write("src/key.gif", "-----BEGIN PRIVATE KEY-----");
             return std::vector<std::string>{e.temp.Path("src/gone.gif"),
                                             e.temp.Path("src/dir.gif"), key, e.image};
         },
         {},
         {"gone.gif: no such file; not copied", "dir.gif: not a regular file; not copied",
          "key.gif: not an image or sound; not copied"},
         [](Env &e) {
             EXPECT_FALSE(std::filesystem::exists(e.Target("key.gif")));
             EXPECT_FALSE(std::filesystem::exists(e.Target("dir.gif")));
             EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kImage);
         }},
        {"a second file of the same name, the same file twice, the page's name",
         [](Env &e) {
             const std::string other = e.temp.Write("elsewhere/a.gif", "GIF89a other");
             const std::string page = e.temp.Write("src/news.html", "GIF89a page-named");
             return std::vector<std::string>{e.image, other, e.temp.Path("src/../src/a.gif"), page};
         },
         {"news.html"},
         {"a.gif: has the name of {src}/a.gif, published before it; not copied",
          "news.html: has the name of {out}/news.html, published before it; not copied"},
         [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kImage); }},
        {"an up-to-date copy is kept, even one the user changed since",
         [](Env &e) {
             e.temp.Write("out/a.gif", "GIF89a the user's own");
             return std::vector<std::string>{e.image};
         },
         {},
         {},
         [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), "GIF89a the user's own"); }},
        {"an older copy is replaced",
         [](Env &e) {
             e.temp.Write("out/a.gif", "GIF89a old");
             TempFolder::SetWriteTime(e.image, 3600);
             return std::vector<std::string>{e.image};
         },
         {},
         {},
         [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kImage); }},
        {"a target that cannot be replaced",
         [](Env &e) {
             std::filesystem::create_directories(e.Target("a.gif"));
             TempFolder::SetWriteTime(e.image, 3600);
             return std::vector<std::string>{e.image, e.sound};
         },
         {},
         {"a.gif: cannot copy to {out}/a.gif: Is a directory; not copied"},
         [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("b.au")), kSound); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Env e;
        std::filesystem::create_directories(e.out);
        const std::vector<std::string> files = c.files(e);
        const std::vector<NotCopied> got = CopyIntoFolder(files, e.out, c.taken);
        std::vector<std::string> reported;
        for (const NotCopied &n : got)
            reported.push_back(name(n.file) + ": " + n.reason);
        std::vector<std::string> expected;
        for (std::string line : c.reported) {
            for (const auto &[mark, path] :
                 {std::pair<std::string, std::string>{"{src}", e.temp.Path("src")},
                  {"{out}", e.out}}) {
                const std::size_t at = line.find(mark);
                if (at != std::string::npos)
                    line.replace(at, mark.size(), path);
            }
            expected.push_back(line);
        }
        EXPECT_EQ(reported, expected);
        c.check(e);
    }
}

// Publishing again changes nothing that is up to date: the copies are the very same files.
TEST(FolderCopy, ASecondRunKeepsTheCopies)
{
    Env e;
    std::filesystem::create_directories(e.out);
    const std::vector<std::string> files = {e.player, e.image, e.sound};
    ASSERT_TRUE(CopyIntoFolder(files, e.out, {}).empty());
    const ino_t image = e.Inode("a.gif");
    ASSERT_NE(image, 0u);
    EXPECT_TRUE(CopyIntoFolder(files, e.out, {}).empty());
    EXPECT_EQ(e.Inode("a.gif"), image);
    // Published from inside the folder itself, the files stay as they are.
    EXPECT_TRUE(CopyIntoFolder({e.Target("a.gif")}, e.out, {}).empty());
    EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kImage);
}

} // namespace
} // namespace tickora
