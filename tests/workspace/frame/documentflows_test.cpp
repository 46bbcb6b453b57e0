// The File commands without a window: the question before a modified project is replaced, the
// recent-file list in the settings, a failed open reported once, a failed save keeping the path.
#include "content/application.h"
#include "content/document.h"
#include "core/settingsstore.h"
#include "resources/ids/commandids.h"
#include "support/fakeplatform.h"
#include "workspace/frame/documentflows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace tickora {
namespace {

class DocumentFlowsTest : public ::testing::Test
{
protected:
    DocumentFlowsTest()
    {
        app.InitInstance();
        doc.OnNewDocument();
        flows.changed = [this] { ++changes; };
    }
    ~DocumentFlowsTest() override
    {
        for (const std::string &p : created)
            std::remove(p.c_str());
    }
    std::string TempPath(const char *name)
    {
        std::string path = (std::filesystem::temp_directory_path() / name).string();
        std::remove(path.c_str());
        created.push_back(path);
        return path;
    }
    void Modify()
    {
        doc.Tree().Select(doc.Tree().RootItem());
        doc.OnCommand(ID_EDIT_NEW);
        ASSERT_TRUE(doc.IsModified());
    }

    FakePlatform platform;
    MemorySettingsStore settings;
    Application app{platform, settings};
    Document doc{app};
    DocumentFlows flows{doc, app, platform, "Tickora"};
    std::vector<std::string> created;
    int changes = 0;
};

TEST_F(DocumentFlowsTest, ModifiedProjectIsOfferedForSavingBeforeNew)
{
    struct Case {
        MsgResult answer;
        bool replaced;
    };
    for (const Case &c : {Case{MsgResult::Cancel, false}, Case{MsgResult::No, true}}) {
        doc.OnNewDocument();
        Modify();
        platform.prompts.clear();
        platform.messageAnswers = {c.answer};
        EXPECT_EQ(flows.FileNew(), c.replaced);
        ASSERT_EQ(platform.prompts.size(), 1u);
        EXPECT_EQ(platform.prompts[0].text, "Save changes to TickoraProject?");
        EXPECT_EQ(doc.IsModified(), !c.replaced);
    }
    EXPECT_EQ(flows.Title(), "TickoraProject[*] - Tickora");
}

TEST_F(DocumentFlowsTest, SavedFilesLeadTheRecentListInTheSettings)
{
    const std::string first = TempPath("tickora_flows_a.tkr");
    const std::string second = TempPath("tickora_flows_b.tkr");
    platform.fileAnswers = {first, second, first};
    ASSERT_TRUE(flows.FileSaveAs());
    ASSERT_TRUE(flows.FileSaveAs());
    ASSERT_TRUE(flows.FileSaveAs());
    // The same file again moves to the head rather than standing twice.
    ASSERT_EQ(flows.RecentFiles(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(settings.GetString("Recent File List", "File1").value_or(""), first);
    EXPECT_EQ(settings.GetString("Recent File List", "File2").value_or(""), second);
    EXPECT_EQ(flows.Title(), "tickora_flows_a.tkr[*] - Tickora");
    EXPECT_GT(changes, 0);

    // A new session reads the list back; a recent file opens by its index.
    DocumentFlows again(doc, app, platform, "Tickora");
    EXPECT_EQ(again.RecentFiles(), flows.RecentFiles());
    EXPECT_TRUE(again.OpenRecent(1));
    EXPECT_EQ(doc.PathName(), second);
    EXPECT_FALSE(again.OpenRecent(6));
}

// Whatever keeps a file from opening, the user reads one message and works on in a new blank
// project; the file is not remembered as a recent one.
TEST_F(DocumentFlowsTest, FailedOpenIsReportedOnceAndLeavesABlankProject)
{
    const std::string good = TempPath("tickora_flows_good.tkr");
    platform.fileAnswers = {good};
    Modify();
    ASSERT_TRUE(flows.FileSaveAs());
    const std::vector<std::uint8_t> saved = doc.SaveToBytes();
    const std::string truncated = TempPath("tickora_flows_truncated.tkr");
    const std::string empty = TempPath("tickora_flows_empty.tkr");
    const std::string garbage = TempPath("tickora_flows_garbage.tkr");
    const std::string folder = TempPath("tickora_flows_folder.tkr");
    FILE *f = std::fopen(truncated.c_str(), "wb");
    std::fwrite(saved.data(), 1, saved.size() - 3, f);
    std::fclose(f);
    std::fclose(std::fopen(empty.c_str(), "wb"));
    f = std::fopen(garbage.c_str(), "wb");
    std::fputs("not a project", f);
    std::fclose(f);
    std::filesystem::create_directory(folder);
    struct Case {
        const char *what;
        std::string path;
        const char *message;
    };
    const Case cases[] = {
        {"truncated", truncated, "Unexpected file format."},
        {"empty", empty, "The file is empty."},
        {"not a project", garbage, "Unexpected file format."},
        {"a folder", folder, "Failed to open document."},
        {"missing", TempPath("tickora_flows_missing.tkr"), "Failed to open document."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(flows.OpenDocumentFile(good));
        Modify();
        platform.prompts.clear();
        platform.messageAnswers = {MsgResult::No};
        EXPECT_FALSE(flows.OpenDocumentFile(c.path));
        // The question about the changes, then one message naming the file.
        ASSERT_EQ(platform.prompts.size(), 2u);
        EXPECT_EQ(platform.prompts[1].text.rfind(c.path + "\n", 0), 0u) << platform.prompts[1].text;
        EXPECT_NE(platform.prompts[1].text.find(c.message), std::string::npos)
            << platform.prompts[1].text;
        ASSERT_NE(doc.Tree().RootItem(), nullptr);
        EXPECT_EQ(doc.Tree().RootItem()->ChildCount(), 1);
        EXPECT_EQ(doc.PathName(), "");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(flows.RecentFiles(), std::vector<std::string>{good});
    }
    EXPECT_FALSE(flows.OpenDropped(TempPath("tickora_flows_dropped.tkr")));
    EXPECT_EQ(platform.prompts.size(), 3u);
    std::filesystem::remove(folder);
}

// A recent file that was moved or deleted says which file it was and leaves the list, in the
// settings too; one that is still there but was not opened (the user kept the changes) stays.
TEST_F(DocumentFlowsTest, RecentFileThatCannotBeOpenedLeavesTheList)
{
    const std::string kept = TempPath("tickora_flows_kept.tkr");
    const std::string moved = TempPath("tickora_flows_moved.tkr");
    platform.fileAnswers = {kept, moved};
    ASSERT_TRUE(flows.FileSaveAs());
    ASSERT_TRUE(flows.FileSaveAs());
    ASSERT_EQ(flows.RecentFiles(), (std::vector<std::string>{moved, kept}));
    std::rename(moved.c_str(), (moved + ".elsewhere").c_str());
    created.push_back(moved + ".elsewhere");

    // Asked to save the changes first and answered Cancel: nothing was tried, nothing goes.
    Modify();
    platform.prompts.clear();
    platform.messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(flows.OpenRecent(0));
    EXPECT_EQ(flows.RecentFiles().size(), 2u);

    platform.prompts.clear();
    platform.messageAnswers = {MsgResult::No};
    changes = 0;
    EXPECT_FALSE(flows.OpenRecent(0));
    ASSERT_EQ(platform.prompts.size(), 2u);
    EXPECT_EQ(platform.prompts[1].text,
              moved + "\nFailed to open document. No such file or directory");
    EXPECT_EQ(flows.RecentFiles(), std::vector<std::string>{kept});
    EXPECT_EQ(settings.GetString("Recent File List", "File1").value_or(""), kept);
    EXPECT_EQ(settings.GetString("Recent File List", "File2").value_or(""), "");
    EXPECT_GT(changes, 0); // the menu is rebuilt
    EXPECT_EQ(DocumentFlows(doc, app, platform, "Tickora").RecentFiles(),
              std::vector<std::string>{kept});

    // The start-up dialog's list is the same list.
    std::rename(kept.c_str(), (kept + ".elsewhere").c_str());
    created.push_back(kept + ".elsewhere");
    EXPECT_FALSE(flows.OpenRecentFile(kept));
    EXPECT_TRUE(flows.RecentFiles().empty());
}

} // namespace
} // namespace tickora
