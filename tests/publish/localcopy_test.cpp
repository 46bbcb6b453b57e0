// Copy Locally as a table of scripted answers: every question and report, what ends up in the
// folder, what the Copy dialog was told, and the folder remembered for the next run.
#include "publish/localcopy.h"

#include "core/pathutils.h"
#include "publish/copymonitor.h"
#include "publish/filecopy.h"
#include "publish/mediafile.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"
#include "support/fakeplatform.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tickora {
namespace {

class FakeMonitor : public CopyMonitor
{
public:
    void Open(int n) override { opened = n; }
    void SetStatus(const std::string &text) override { statuses.push_back(text); }
    void SetPosition(int index) override { positions.push_back(index); }
    bool Cancelled() const override { return cancelled; }
    void Close() override { closed = true; }

    int opened = -1;
    std::vector<std::string> statuses;
    std::vector<int> positions;
    bool cancelled = false;
    bool closed = false;
};

// An image and a sound of the project's, and one of the program's own files.
const std::string kA = "GIF89a A";
const std::string kB = ".snd B";
const std::string kC = "C";

struct Env {
    Env()
    {
        SetProgramFolder(temp.Folder("program"));
        copy.SetProjectFolder(temp.Folder("src"));
    }
    ~Env() { SetProgramFolder({}); }
    TempFolder temp;
    FakePlatform platform;
    FakeMonitor monitor;
    LocalCopy copy{platform, monitor};
    std::string out = temp.Path("out");
    std::string a = temp.Write("src/a.gif", kA);
    std::string b = temp.Write("src/b.au", kB);
    std::string c = temp.Write("program/c.jar", kC);
    std::string Target(const std::string &name) const { return out + "/" + name; }
};

const std::string kAllCopied = LoadString(kMsgAllCopied);
const std::string kNotAll = LoadString(kMsgNotAllCopied);

std::string Missing(const std::string &path)
{
    return FormatString(kMsgFileMissing, path);
}
std::string Replace(const std::string &path)
{
    return FormatString(kMsgAskReplace, path);
}

TEST(LocalCopy, ScriptedAnswers)
{
    using R = MsgResult;
    using O = LocalCopy::Outcome;
    struct Case {
        const char *name;
        std::function<void(Env &)> setup; // may queue answers and prepare files
        std::function<std::vector<std::string>(Env &)> prompts;
        O outcome;
        std::function<void(Env &)> check;
    };
    const auto none = [](Env &) {};
    const Case cases[] = {
        {"everything copied", none, [](Env &) { return std::vector<std::string>{kAllCopied}; },
         O::AllCopied,
         [](Env &e) {
             EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kA);
             EXPECT_EQ(TempFolder::Read(e.Target("c.jar")), kC);
             EXPECT_EQ(e.monitor.opened, 3);
             EXPECT_EQ(e.monitor.positions, (std::vector<int>{0, 1, 2}));
             EXPECT_EQ(e.monitor.statuses[1], "Copying file 'b.au' ");
         }},
        {"missing folder made on Yes",
         [](Env &e) {
             std::filesystem::remove_all(e.out);
             e.platform.messageAnswers = {R::Yes};
         },
         [](Env &e) {
             return std::vector<std::string>{FormatString(kMsgAskCreateFolder, e.out), kAllCopied};
         },
         O::AllCopied, [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("b.au")), kB); }},
        {"missing folder declined",
         [](Env &e) {
             std::filesystem::remove_all(e.out);
             e.platform.messageAnswers = {R::No};
         },
         [](Env &e) { return std::vector<std::string>{FormatString(kMsgAskCreateFolder, e.out)}; },
         O::Declined,
         [](Env &e) {
             EXPECT_FALSE(PathExists(e.out));
             EXPECT_EQ(e.monitor.opened, -1);
         }},
        {"folder two levels down cannot be made",
         [](Env &e) {
             std::filesystem::remove_all(e.out);
             e.out = e.temp.Path("new/out");
             e.platform.folderAnswers = {e.out};
             e.platform.messageAnswers = {R::Yes};
         },
         [](Env &e) {
             return std::vector<std::string>{FormatString(kMsgAskCreateFolder, e.out),
                                             FormatString(kMsgCannotCreateFolder, e.out)};
         },
         O::FolderFailed, [](Env &e) { EXPECT_EQ(e.monitor.opened, -1); }},
        {"missing file: Abort stops the loop",
         [](Env &e) {
             std::filesystem::remove(e.b);
             e.platform.messageAnswers = {R::Abort};
         },
         [](Env &e) {
             return std::vector<std::string>{Missing(e.b), kNotAll};
         },
         O::NotAllCopied,
         [](Env &e) {
             EXPECT_TRUE(IsRegularFile(e.Target("a.gif"))); // copied before the stop: kept
             EXPECT_FALSE(PathExists(e.Target("c.jar")));
         }},
        {"missing file: Ignore goes on",
         [](Env &e) {
             std::filesystem::remove(e.b);
             e.platform.messageAnswers = {R::Ignore};
         },
         [](Env &e) {
             return std::vector<std::string>{Missing(e.b), kNotAll};
         },
         O::NotAllCopied, [](Env &e) { EXPECT_TRUE(IsRegularFile(e.Target("c.jar"))); }},
        {"missing file: Retry once it is back",
         [](Env &e) {
             std::filesystem::remove(e.b);
             e.platform.messageAnswers = {R::Retry, R::Ok};
             e.platform.onPrompt = [&e](const FakePlatform::Prompt &) {
                 if (e.platform.prompts.size() == 1)
                     e.temp.Write("src/b.au", "B again");
             };
         },
         [](Env &e) {
             return std::vector<std::string>{Missing(e.b), kAllCopied};
         },
         O::AllCopied, [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("b.au")), "B again"); }},
        {"existing file: Yes replaces",
         [](Env &e) {
             e.temp.Write("out/a.gif", "old");
             e.platform.messageAnswers = {R::Yes};
         },
         [](Env &e) {
             return std::vector<std::string>{Replace(e.Target("a.gif")), kAllCopied};
         },
         O::AllCopied, [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kA); }},
        {"existing file: No keeps it and goes on",
         [](Env &e) {
             e.temp.Write("out/a.gif", "old");
             e.platform.messageAnswers = {R::No};
         },
         [](Env &e) {
             return std::vector<std::string>{Replace(e.Target("a.gif")), kNotAll};
         },
         O::NotAllCopied,
         [](Env &e) {
             EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), "old");
             EXPECT_TRUE(IsRegularFile(e.Target("c.jar")));
         }},
        {"existing file: Cancel stops",
         [](Env &e) {
             e.temp.Write("out/a.gif", "old");
             e.platform.messageAnswers = {R::Cancel};
         },
         [](Env &e) {
             return std::vector<std::string>{Replace(e.Target("a.gif")), kNotAll};
         },
         O::NotAllCopied, [](Env &e) { EXPECT_FALSE(PathExists(e.Target("b.au"))); }},
        {"copy failure: Retry, then Ignore",
         [](Env &e) {
             // A folder in the way of the copy: the replace question, then the copy fails.
             std::filesystem::create_directories(e.Target("a.gif"));
             e.platform.messageAnswers = {R::Yes, R::Retry, R::Ignore};
         },
         [](Env &e) {
             const std::string failed = FormatString(kMsgCopyFailed, e.a, e.Target("a.gif"));
             return std::vector<std::string>{Replace(e.Target("a.gif")), failed, failed, kNotAll};
         },
         O::NotAllCopied,
         [](Env &e) {
             EXPECT_TRUE(IsFolder(e.Target("a.gif")));
             EXPECT_TRUE(IsRegularFile(e.Target("c.jar")));
         }},
        {"copy failure: Abort",
         [](Env &e) {
             std::filesystem::create_directories(e.Target("a.gif"));
             e.platform.messageAnswers = {R::Yes, R::Abort};
         },
         [](Env &e) {
             return std::vector<std::string>{Replace(e.Target("a.gif")),
                                             FormatString(kMsgCopyFailed, e.a, e.Target("a.gif")),
                                             kNotAll};
         },
         O::NotAllCopied, [](Env &e) { EXPECT_FALSE(PathExists(e.Target("b.au"))); }},
        {"Cancel in the Copy dialog before the second file",
         [](Env &e) {
             e.platform.onPump = [&e] {
                 if (e.monitor.positions.size() == 1 && e.platform.pumps >= 3)
                     e.monitor.cancelled = true;
             };
         },
         [](Env &) { return std::vector<std::string>{kNotAll}; }, O::NotAllCopied,
         [](Env &e) {
             EXPECT_TRUE(IsRegularFile(e.Target("a.gif")));
             EXPECT_FALSE(PathExists(e.Target("b.au")));
             EXPECT_TRUE(e.monitor.closed);
         }},
        {"two resources with one file name",
         [](Env &e) {
             e.b = e.temp.Write("src/other/a.gif", "GIF89a other A");
             e.platform.messageAnswers = {R::Yes};
         },
         [](Env &e) {
             return std::vector<std::string>{Replace(e.Target("a.gif")), kAllCopied};
         },
         O::AllCopied,
         [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), "GIF89a other A"); }},
        {"a source already in the chosen folder stays whole",
         [](Env &e) {
             e.b = e.temp.Write("out/b.au", ".snd in place");
             e.copy.SetProjectFolder(e.temp.Folder());
         },
         [](Env &) { return std::vector<std::string>{kAllCopied}; }, O::AllCopied,
         [](Env &e) { EXPECT_EQ(TempFolder::Read(e.Target("b.au")), ".snd in place"); }},
        {"applet files not installed: named once, the rest copied",
         [](Env &e) {
             std::filesystem::remove(e.c);
             e.copy.SetMissingAppletFiles({e.c, e.temp.Path("program/not-selected.class")});
         },
         [](Env &e) {
             return std::vector<std::string>{FormatString(kMsgAppletFilesMissing, "\n" + e.c),
                                             kNotAll};
         },
         O::NotAllCopied,
         [](Env &e) {
             EXPECT_EQ(e.monitor.opened, 2);
             EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kA);
             EXPECT_EQ(TempFolder::Read(e.Target("b.au")), kB);
         }},
        {"a run cannot start while one is running",
         [](Env &e) {
             e.platform.onPump = [&e] {
                 std::string folder;
                 EXPECT_EQ(e.copy.Run({e.a}, folder), LocalCopy::Outcome::Busy);
             };
         },
         [](Env &) { return std::vector<std::string>{kAllCopied}; }, O::AllCopied, none},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Env e;
        std::filesystem::create_directories(e.out);
        e.platform.folderAnswers = {e.out};
        c.setup(e);
        std::string copyFolder = "/start/here";
        const std::vector<std::string> files = {e.a, e.b, e.c};
        EXPECT_EQ(e.copy.Run(files, copyFolder), c.outcome);
        std::vector<std::string> texts;
        for (const auto &p : e.platform.prompts)
            texts.push_back(p.text);
        EXPECT_EQ(texts, c.prompts(e));
        c.check(e);
        const bool ran = c.outcome == O::AllCopied || c.outcome == O::NotAllCopied;
        EXPECT_EQ(copyFolder, ran ? e.out : "/start/here");
        EXPECT_EQ(e.monitor.closed, ran);
        EXPECT_FALSE(e.copy.Running());
    }
}

TEST(LocalCopy, ButtonsAndIconsOfEachPrompt)
{
    Env e;
    std::filesystem::remove(e.b);
    e.platform.folderAnswers = {e.out};
    e.platform.messageAnswers = {MsgResult::Yes, MsgResult::Ignore, MsgResult::No, MsgResult::Yes,
                                 MsgResult::Ignore};
    // While the missing-file question is up, files appear where c and a are to go.
    e.platform.onPrompt = [&e](const FakePlatform::Prompt &) {
        if (e.platform.prompts.size() == 2) {
            e.temp.Write("out/c.jar", "old");
            std::filesystem::create_directories(e.Target("a.gif"));
        }
    };
    std::string folder;
    EXPECT_EQ(e.copy.Run({e.b, e.c, e.a}, folder), LocalCopy::Outcome::NotAllCopied);
    const struct {
        std::string text;
        MsgButtons buttons;
        MsgIcon icon;
    } expected[] = {
        {FormatString(kMsgAskCreateFolder, e.out), MsgButtons::YesNo, MsgIcon::Question},
        {Missing(e.b), MsgButtons::AbortRetryIgnore, MsgIcon::Warning},
        {Replace(e.Target("c.jar")), MsgButtons::YesNoCancel, MsgIcon::Question},
        {Replace(e.Target("a.gif")), MsgButtons::YesNoCancel, MsgIcon::Question},
        {FormatString(kMsgCopyFailed, e.a, e.Target("a.gif")), MsgButtons::AbortRetryIgnore,
         MsgIcon::Warning},
        {kNotAll, MsgButtons::Ok, MsgIcon::None},
    };
    ASSERT_EQ(e.platform.prompts.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.platform.prompts[i].text, expected[i].text);
        EXPECT_EQ(e.platform.prompts[i].buttons, expected[i].buttons);
        EXPECT_EQ(e.platform.prompts[i].icon, expected[i].icon);
    }
    EXPECT_EQ(TempFolder::Read(e.Target("c.jar")), "old");
}

// A project from someone else may name any file as an image or a sound. Only images and sounds
// (and the program's own files) reach the web folder; every other file is named in one message,
// and the images and sounds from outside the project's folder are shown once before copying.
TEST(LocalCopy, OnlyImagesAndSoundsAreCopiedAndOutsideFilesAreShownFirst)
{
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "outside files copied" : "outside files left");
        Env e;
        std::filesystem::create_directories(e.out);
        e.platform.folderAnswers = {e.out};
        e.platform.messageAnswers = {MsgResult::Ok, answer};
        const std::string secret = e.temp.Write("home/.ssh/id_rsa", "-----BEGIN KEY-----");
        std::filesystem::create_directories(e.temp.Path("src/images"));
        const std::string sneaky = e.temp.Folder("src") + "images/../../home/.ssh/id_rsa";
        const std::string script = e.temp.Write("src/notes.gif", "<script>alert(1)</script>");
        const std::string photo = e.temp.Write("elsewhere/photo.png", "\x89PNG\r\n\x1A\nrest");
        std::string folder;
        EXPECT_EQ(e.copy.Run({e.c, e.a, secret, sneaky, script, photo}, folder),
                  LocalCopy::Outcome::NotAllCopied);
        ASSERT_EQ(e.platform.prompts.size(), 3u);
        EXPECT_EQ(
            e.platform.prompts[0].text,
            FormatString(
                kMsgNotImageOrSound,
                std::string("\n").append(secret).append("\n").append(sneaky).append("\n").append(
                    script)));
        EXPECT_EQ(e.platform.prompts[0].icon, MsgIcon::Warning);
        EXPECT_EQ(e.platform.prompts[1].text, FormatString(kMsgAskCopyOutside, "\n" + photo));
        EXPECT_EQ(e.platform.prompts[1].buttons, MsgButtons::YesNo);
        EXPECT_EQ(e.platform.prompts[2].text, kNotAll);
        EXPECT_EQ(TempFolder::Read(e.Target("a.gif")), kA);
        EXPECT_EQ(TempFolder::Read(e.Target("c.jar")), kC);
        EXPECT_FALSE(PathExists(e.Target("id_rsa")));
        EXPECT_FALSE(PathExists(e.Target("notes.gif")));
        EXPECT_EQ(PathExists(e.Target("photo.png")), answer == MsgResult::Yes);
    }
}

TEST(MediaFile, FirstBytesTellImagesAndSoundsFromEverythingElse)
{
    const struct {
        const char *what;
        std::string head;
        bool media;
    } cases[] = {
        {"GIF", "GIF89a\x01", true},
        {"old GIF", "GIF87a", true},
        {"JPEG", "\xFF\xD8\xFF\xE0", true},
        {"PNG", "\x89PNG\r\n\x1A\n", true},
        {"BMP",
         std::string("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00", 18),
         true},
        {"WebP",
         std::string("RIFF\x10\0\0\0"
                     "WEBPVP8 ",
                     16),
         true},
        {"WAV",
         std::string("RIFF\x10\0\0\0"
                     "WAVEfmt ",
                     16),
         true},
        {"Sun audio", std::string(".snd\0\0\0\x18", 8), true},
        {"MP3 with a tag", "ID3\x04", true},
        {"MP3 frame", "\xFF\xFB\x90", true},
        {"Ogg", std::string("OggS\0", 5), true},
        {"SVG", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
         true},
        {"an empty file", "", false},
        {"a text that starts like a bitmap", "BMW service notes, 2024", false},
        {"another RIFF file",
         std::string("RIFF\x10\0\0\0"
                     "AVI LIST",
                     16),
         false},
        {"a private key", "-----BEGIN OPENSSH PRIVATE KEY-----", false},
        {"a shell profile", "# ~/.bashrc\nexport PATH", false},
        {"an HTML page", "<!DOCTYPE html><html><script>x()</script>", false},
        {"a password file", "root:x:0:0:root:/root:/bin/bash", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LooksLikeImageOrSound(reinterpret_cast<const unsigned char *>(c.head.data()),
                                        c.head.size()),
                  c.media);
    }
}

TEST(LocalCopy, NothingSelected)
{
    Env e;
    e.platform.folderAnswers = {e.out};
    std::filesystem::create_directories(e.out);
    std::string folder;
    EXPECT_EQ(e.copy.Run({}, folder), LocalCopy::Outcome::AllCopied);
    EXPECT_EQ(e.monitor.opened, 0);
    ASSERT_EQ(e.platform.prompts.size(), 1u);
    EXPECT_EQ(e.platform.prompts[0].text, kAllCopied);
}

} // namespace
} // namespace tickora
