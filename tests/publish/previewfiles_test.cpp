// The Preview folder and the copying of a preview's files: which copies are kept, which are made
// again, what the user is asked, and how the external preview ends when a file is missing.
#include "publish/previewfiles.h"

#include "content/objectproject.h"
#include "core/infowindow.h"
#include "core/pathutils.h"
#include "publish/filecopy.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"
#include "support/docfixture.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace tickora {
namespace {

class PreviewFilesTest : public ::testing::Test
{
protected:
    bool Copy(const std::vector<std::string> &files, PreviewCopyMode mode = PreviewCopyMode::Ask)
    {
        return CopyPreviewFiles(platform, files, preview, mode);
    }
    std::string Copied(const std::string &name) { return TempFolder::Read(preview + name); }

    TempFolder temp;
    FakePlatform platform;
    std::string preview = temp.Folder("Preview");
};

TEST_F(PreviewFilesTest, UpToDateRule)
{
    const std::string a = temp.Write("src/a.gif", "A1");
    const std::string b = temp.Write("src/b.au", "B1");
    // The first preview makes the folder and copies everything.
    ASSERT_TRUE(Copy({a, b}));
    EXPECT_EQ(Copied("a.gif"), "A1");
    EXPECT_EQ(Copied("b.au"), "B1");

    // A mark in each copy shows whether a later preview made it again.
    for (const char *name : {"a.gif", "b.au"})
        std::ofstream(preview + name, std::ios::app) << "+kept";
    TempFolder::SetWriteTime(a, -100);
    TempFolder::SetWriteTime(b, -100);
    ASSERT_TRUE(Copy({a, b}));
    EXPECT_EQ(Copied("a.gif"), "A1+kept");
    EXPECT_EQ(Copied("b.au"), "B1+kept");

    // Writing one source again makes exactly that file be copied again.
    std::ofstream(a, std::ios::binary) << "A2";
    TempFolder::SetWriteTime(a, 100);
    ASSERT_TRUE(Copy({a, b}));
    EXPECT_EQ(Copied("a.gif"), "A2");
    EXPECT_EQ(Copied("b.au"), "B1+kept");
    EXPECT_TRUE(platform.prompts.empty());
}

TEST_F(PreviewFilesTest, NewerCopyStaysEvenWithOtherContent)
{
    const std::string a = temp.Write("src/a.gif", "source");
    TempFolder::SetWriteTime(a, -100);
    temp.Write("Preview/a.gif", "older copy, other bytes");
    ASSERT_TRUE(Copy({a}));
    EXPECT_EQ(Copied("a.gif"), "older copy, other bytes");
}

TEST_F(PreviewFilesTest, SameNameFromTwoFoldersSharesOneCopy)
{
    const std::string first = temp.Write("one/logo.gif", "first");
    const std::string second = temp.Write("two/logo.gif", "second");
    TempFolder::SetWriteTime(first, -100);
    TempFolder::SetWriteTime(second, -100);
    ASSERT_TRUE(Copy({first, second}));
    EXPECT_EQ(Copied("logo.gif"), "first"); // the second is not newer than the copy
    TempFolder::SetWriteTime(second, 100);
    ASSERT_TRUE(Copy({first, second}));
    EXPECT_EQ(Copied("logo.gif"), "second");
}

TEST_F(PreviewFilesTest, MissingFileIsAskedAboutWithRetryAndCancel)
{
    const std::string present = temp.Write("src/present.gif", "p");
    const std::string missing = temp.Path("src/missing.gif");
    const struct {
        const char *name;
        std::deque<MsgResult> answers;
        int appearsAtPrompt; // the file is made while this prompt is up (0: never)
        bool result;
        std::size_t prompts;
    } cases[] = {
        {"cancel", {MsgResult::Cancel}, 0, false, 1},
        {"retry twice, then cancel",
         {MsgResult::Retry, MsgResult::Retry, MsgResult::Cancel},
         0,
         false,
         3},
        {"retry once the file is back", {MsgResult::Retry}, 1, true, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(preview);
        std::filesystem::remove(missing);
        platform.prompts.clear();
        platform.messageAnswers = c.answers;
        platform.onPrompt = [&](const FakePlatform::Prompt &) {
            if (static_cast<int>(platform.prompts.size()) == c.appearsAtPrompt)
                temp.Write("src/missing.gif", "back");
        };
        EXPECT_EQ(Copy({missing, present}), c.result);
        ASSERT_EQ(platform.prompts.size(), c.prompts);
        for (const auto &prompt : platform.prompts) {
            EXPECT_EQ(prompt.text, "File  '" + missing + "' is missing!");
            EXPECT_EQ(prompt.buttons, MsgButtons::RetryCancel);
            EXPECT_EQ(prompt.icon, MsgIcon::Warning);
        }
        // Cancel ends the copy at once: the file after the missing one is not copied.
        EXPECT_EQ(IsRegularFile(preview + "present.gif"), c.result);
    }
}

TEST_F(PreviewFilesTest, CopyFailureIsAskedAbout)
{
    const std::string a = temp.Write("src/a.gif", "A");
    // A folder where the copy should go cannot be replaced by the file.
    std::filesystem::create_directories(preview + "a.gif");
    platform.messageAnswers = {MsgResult::Retry, MsgResult::Cancel};
    EXPECT_FALSE(Copy({a}));
    ASSERT_EQ(platform.prompts.size(), 2u);
    EXPECT_EQ(platform.prompts[0].text,
              "Unable to copy file '" + a + "' to '" + preview + "a.gif'!");
    EXPECT_EQ(platform.prompts[0].buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(platform.prompts[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(IsFolder(preview + "a.gif"));
}

TEST_F(PreviewFilesTest, QuietModeAsksNothingAndCopiesWhatItCan)
{
    const std::string present = temp.Write("src/present.gif", "p");
    EXPECT_FALSE(Copy({temp.Path("src/gone.gif"), present}, PreviewCopyMode::Quiet));
    EXPECT_TRUE(platform.prompts.empty());
    EXPECT_EQ(Copied("present.gif"), "p");
}

TEST_F(PreviewFilesTest, ResourceAlreadyInThePreviewFolderIsLeftAsItIs)
{
    const std::string inside = temp.Write("Preview/own.gif", "keep me");
    TempFolder::SetWriteTime(inside, 100); // newer than any copy could be
    ASSERT_TRUE(Copy({inside}));
    EXPECT_EQ(Copied("own.gif"), "keep me");
}

TEST_F(PreviewFilesTest, NonRegularSourceCountsAsMissing)
{
    const std::string fifo = temp.Path("src/pipe.gif");
    std::filesystem::create_directories(temp.Path("src"));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    platform.messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(Copy({fifo}));
    EXPECT_EQ(platform.prompts.size(), 1u);
}

TEST(PreviewFolderChoice, OneLevelInTheProgramFolderAnyInTheCache)
{
    TempFolder temp;
    const std::string program = temp.Folder("program");
    EXPECT_FALSE(EnsurePreviewFolder(program + "Preview/", program)); // no program folder
    std::filesystem::create_directories(program);
    EXPECT_TRUE(EnsurePreviewFolder(program + "Preview/", program));
    EXPECT_TRUE(IsFolder(program + "Preview"));
    EXPECT_TRUE(EnsurePreviewFolder(temp.Folder("cache/tickora/Preview"), program));
    EXPECT_TRUE(IsFolder(temp.Path("cache/tickora/Preview")));
}

// The document's previews on a scripted platform, with the program folder in a temporary folder.
class DocPreviewTest : public DocFixture, public InfoWindow
{
protected:
    DocPreviewTest()
    {
        platform().programFolder = temp.Folder("program");
        // The applet's code files that every page lists, in the program folder.
        for (const char *name :
             {"Tickora.js", "Tickora.class", "Tickora.jar", "Tickora.cab", "ZeltaJfc3.class"})
            temp.Write(std::string("program/") + name, name);
        SetProgramFolder(temp.Folder("program"));
        app().infoWindow = this;
    }
    ~DocPreviewTest() override
    {
        app().infoWindow = nullptr;
        SetProgramFolder({});
    }

    bool BrowserAvailable() const override { return browser; }
    bool InfoVisible() const override { return true; }
    void ShowInfo() override {}
    void Navigate(const std::string &address) override { navigated.push_back(address); }

    ObjectProject &Project() { return static_cast<ObjectProject &>(*doc().RootNode()); }
    std::string PreviewPage() { return temp.Folder("program") + "Preview/~Tickora.html"; }

    TempFolder temp;
    bool browser = false;
    std::vector<std::string> navigated;
};

TEST_F(DocPreviewTest, ExternalPreviewWritesPageCopiesFilesAndOpensBrowser)
{
    Project().bgImage = temp.Write("site/back.gif", "GIF");
    doc().ExternalPreview();
    EXPECT_TRUE(platform().prompts.empty());
    ASSERT_EQ(platform().openedUrls, std::vector<std::string>{PreviewPage()});
    EXPECT_NE(TempFolder::Read(PreviewPage()).find("back.gif"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(temp.Folder("program") + "Preview/back.gif"), "GIF");
}

TEST_F(DocPreviewTest, MissingFileWithCancelShowsCopyMessageAndStartsNoBrowser)
{
    Project().bgImage = temp.Path("site/none.gif");
    platform().messageAnswers = {MsgResult::Cancel};
    doc().ExternalPreview();
    ASSERT_EQ(platform().prompts.size(), 2u);
    EXPECT_EQ(platform().prompts[0].text, "File  '" + temp.Path("site/none.gif") + "' is missing!");
    EXPECT_EQ(platform().prompts[1].text, LoadString(kMsgPreviewCopyFailed));
    EXPECT_EQ(platform().prompts[1].buttons, MsgButtons::Ok);
    EXPECT_EQ(platform().prompts[1].icon, MsgIcon::Error);
    EXPECT_TRUE(platform().openedUrls.empty());
    EXPECT_TRUE(platform().startedProcesses.empty());
}

TEST_F(DocPreviewTest, InternalPreviewUsesTheWindowAndLocksHelp)
{
    browser = true;
    app().lastHelpTopic = "index";
    doc().PreviewPage();
    EXPECT_EQ(navigated, std::vector<std::string>{PreviewPage()});
    EXPECT_TRUE(app().helpLocked);
    EXPECT_TRUE(app().lastHelpTopic.empty());
    EXPECT_TRUE(platform().openedUrls.empty());

    // Without the browser the page goes to the external browser and help stays free.
    app().helpLocked = false;
    browser = false;
    doc().PreviewPage();
    EXPECT_EQ(navigated.size(), 1u);
    EXPECT_FALSE(app().helpLocked);
    EXPECT_EQ(platform().openedUrls, std::vector<std::string>{PreviewPage()});
}

TEST_F(DocPreviewTest, ExitEmptiesTheFolderPreviewsWentTo)
{
    doc().ExternalPreview();
    ASSERT_TRUE(IsRegularFile(PreviewPage()));
    app().ExitInstance();
    EXPECT_FALSE(PathExists(PreviewPage()));
    EXPECT_TRUE(IsFolder(temp.Path("program/Preview")));
}

TEST_F(DocPreviewTest, PreviewFolderThatCannotBeWrittenIsNamedWithTheReason)
{
    const std::string folder = temp.Folder("program") + "Preview/";
    struct Case {
        const char *name;
        std::function<void()> spoil;
        std::string reason;
        bool asRoot; // whether root meets the failure too
    };
    const Case cases[] = {
        {"a file in its place", [&] { temp.Write("program/Preview", "x"); }, "It is not a folder.",
         true},
        {"a folder of someone else's",
         [&] {
             std::filesystem::create_directories(folder);
             ::chmod(folder.c_str(), 0555);
         },
         "Permission denied.", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.asRoot && ::geteuid() == 0)
            continue; // root may write into any folder
        std::filesystem::remove_all(temp.Path("program/Preview"));
        c.spoil();
        for (const auto &preview : {&Document::ExternalPreview, &Document::PreviewPage}) {
            platform().prompts.clear();
            (doc().*preview)();
            ASSERT_EQ(platform().prompts.size(), 1u);
            EXPECT_EQ(platform().prompts[0].text,
                      "Unable to write to the Preview folder '" + folder + "'. " + c.reason);
            EXPECT_EQ(platform().prompts[0].icon, MsgIcon::Error);
            EXPECT_TRUE(platform().openedUrls.empty());
        }
        ::chmod(folder.c_str(), 0755);
    }
}

TEST_F(DocPreviewTest, WithoutTheScriptPlayerMissingAppletFilesAreSaidOnceByTheSetting)
{
    for (const char *name : {"Tickora.class", "Tickora.jar", "Tickora.cab", "ZeltaJfc3.class"})
        std::filesystem::remove(temp.Path(std::string("program/") + name));
    // With the script player the page needs none of them.
    doc().ExternalPreview();
    EXPECT_TRUE(platform().prompts.empty());
    EXPECT_EQ(platform().openedUrls.size(), 1u);

    app().scriptPlayer = 0;
    const std::string program = temp.Folder("program");
    for (const auto &preview : {&Document::ExternalPreview, &Document::PreviewPage}) {
        platform().prompts.clear();
        (doc().*preview)();
        // One message, not a Retry/Cancel question for each file.
        ASSERT_EQ(platform().prompts.size(), 1u);
        const FakePlatform::Prompt &said = platform().prompts[0];
        EXPECT_EQ(said.buttons, MsgButtons::Ok);
        for (const char *name : {"Tickora.class", "Tickora.jar", "Tickora.cab", "ZeltaJfc3.class"})
            EXPECT_NE(said.text.find("\n" + program + name), std::string::npos) << name;
        EXPECT_NE(said.text.find("\"Add the script player for today's browsers\""),
                  std::string::npos);
        EXPECT_EQ(platform().openedUrls.size(), 1u); // still only the first preview's
    }
}

} // namespace
} // namespace tickora
