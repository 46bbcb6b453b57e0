// Copy, Cut, Paste and Duplicate of node subtrees through the clipboard: what each carries,
// when each is enabled, and what damaged or foreign clipboard bytes may not do.
#include "content/nodekinds.h"
#include "content/objectevent.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "content/timeraction.h"
#include "core/archivewriter.h"
#include "resources/ids/commandids.h"
#include "support/docfixture.h"
#include "support/sampleprojects.h"

#include <gtest/gtest.h>

namespace tickora {
namespace {

class ClipboardTest : public DocFixture
{
protected:
    void SetUp() override { BuildSampleProject(doc()); }
    TreeItem *Headline(int row) { return root()->Child(row); }
    ObjectHeadline *HeadlineNode(int row)
    {
        return static_cast<ObjectHeadline *>(Headline(row)->GetNode());
    }
    TreeItem *Events() { return root()->LastChild(); }
};

TEST_F(ClipboardTest, PasteReplacesDataAndChildrenButKeepsTheTargetsName)
{
    Run(Headline(0), ID_EDIT_COPY);
    EXPECT_EQ(app().lastCopiedKind, KindHeadline);
    ASSERT_TRUE(platform().clipboardNodeBytes.has_value());

    TreeItem *target = Headline(2); // the line headline, no children
    const std::string targetName = target->GetNode()->name;
    doc().SetModifiedFlag(false);
    ASSERT_TRUE(Enabled(target, ID_EDIT_PASTE));
    Run(target, ID_EDIT_PASTE);

    ObjectHeadline *pasted = HeadlineNode(2);
    EXPECT_EQ(pasted->name, targetName);
    EXPECT_EQ(pasted->text, HeadlineNode(0)->text);
    EXPECT_EQ(pasted->url, HeadlineNode(0)->url);
    EXPECT_EQ(pasted->type, ObjectHeadline::TypeText);
    EXPECT_EQ(pasted->days, HeadlineNode(0)->days);
    ASSERT_EQ(target->ChildCount(), 1);
    EXPECT_EQ(target->FirstChild()->GetNode()->name, "EventClicked");
    EXPECT_EQ(target->FirstChild()->GetNode()->ParentNode(), pasted);
    EXPECT_EQ(target->FirstChild()->ChildCount(), 1);
    EXPECT_TRUE(doc().IsModified());
    EXPECT_EQ(tree().Selected(), target);

    // Pasting the childless line back over the first headline removes its children.
    Run(Headline(1), ID_EDIT_COPY);
    Run(Headline(0), ID_EDIT_PASTE);
    EXPECT_EQ(Headline(0)->ChildCount(), 0);
    EXPECT_EQ(HeadlineNode(0)->image, "logo.png");
}

TEST_F(ClipboardTest, PasteIsRefusedOnAnotherKindOrWithoutCopiedData)
{
    EXPECT_FALSE(Enabled(Headline(0), ID_EDIT_PASTE)) << "nothing copied yet";
    Run(Headline(0), ID_EDIT_COPY);
    EXPECT_TRUE(Enabled(Headline(1), ID_EDIT_PASTE));
    EXPECT_FALSE(Enabled(root(), ID_EDIT_PASTE));
    TreeItem *timer = Events()->Child(1)->Child(2);
    EXPECT_FALSE(Enabled(timer, ID_EDIT_PASTE));

    const std::vector<std::uint8_t> before = doc().SaveToBytes();
    tree().Select(timer);
    doc().OnEditPaste(); // even called directly, a different kind is not pasted
    EXPECT_EQ(doc().SaveToBytes(), before);

    platform().clipboardNodeBytes.reset(); // another program took the clipboard
    EXPECT_FALSE(Enabled(Headline(1), ID_EDIT_PASTE));
}

TEST_F(ClipboardTest, CutCopiesThenDeletesAndAFailedCopyDeletesNothing)
{
    TreeItem *second = Headline(1);
    Node *removed = second->GetNode();
    Run(second, ID_EDIT_CUT);
    EXPECT_EQ(root()->ChildCount(), 3);
    EXPECT_NE(Headline(1)->GetNode(), removed);
    EXPECT_EQ(app().lastCopiedKind, KindHeadline);

    app().lastCopiedKind = 0;
    platform().clipboardFails = true;
    Run(Headline(1), ID_EDIT_CUT);
    EXPECT_EQ(root()->ChildCount(), 3) << "nothing may be lost when the clipboard fails";
    EXPECT_EQ(app().lastCopiedKind, 0);
    ASSERT_EQ(platform().prompts.size(), 1u);
    EXPECT_EQ(platform().prompts[0].text, "Failed to open Clipboard!");

    // Cut follows Delete's rule: the last headline stays.
    platform().clipboardFails = false;
    Run(Headline(0), ID_EDIT_DELETE);
    EXPECT_FALSE(Enabled(Headline(0), ID_EDIT_CUT));
}

TEST_F(ClipboardTest, DuplicateInsertsACopyRightAfterUnderANewName)
{
    TreeItem *first = Headline(0);
    Run(first, ID_EDIT_DUPLICATE);
    ASSERT_EQ(root()->ChildCount(), 5);
    TreeItem *copy = Headline(1);
    EXPECT_EQ(tree().Selected(), copy);
    auto *node = static_cast<ObjectHeadline *>(copy->GetNode());
    EXPECT_EQ(node->name, "Text: Enter headline here...");
    EXPECT_EQ(node->text, HeadlineNode(0)->text);
    EXPECT_EQ(node->fontSize, 18);
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->FirstChild()->FirstChild()->GetNode()->name, "Output");

    // An action duplicates inside its event, right after itself.
    TreeItem *onStart = Events()->Child(1);
    TreeItem *timer = onStart->Child(2);
    Run(timer, ID_EDIT_DUPLICATE);
    ASSERT_EQ(onStart->ChildCount(), 10);
    auto *dup = static_cast<TimerAction *>(onStart->Child(3)->GetNode());
    EXPECT_EQ(dup->typeCode, KindTimer);
    EXPECT_EQ(dup->duration, 5000);
    EXPECT_EQ(dup->ParentNode(), onStart->GetNode());

    EXPECT_FALSE(Enabled(root(), ID_EDIT_DUPLICATE));
    EXPECT_FALSE(Enabled(Events(), ID_EDIT_DUPLICATE));
}

TEST_F(ClipboardTest, ClipboardDataIsReadInTheCurrentLayoutWhateverFileWasOpened)
{
    // The project node's layout depends on the version of the open file; clipboard bytes are
    // always written in the current layout and must be read in it too.
    auto *project = static_cast<ObjectProject *>(root()->GetNode());
    ASSERT_EQ(project->exportAllTokens, 1);
    for (const char *build : {"", "45"}) {
        SCOPED_TRACE(build);
        doc().fileVersion = *build ? "1.10" : "";
        doc().fileBuild = build;
        Run(root(), ID_EDIT_COPY);
        project->scrollSize = 1;
        project->exportAllTokens = 0;
        Run(root(), ID_EDIT_PASTE);
        project = static_cast<ObjectProject *>(root()->GetNode());
        EXPECT_EQ(project->scrollSize, 10);
        EXPECT_EQ(project->exportAllTokens, 1);
        EXPECT_EQ(project->showScrollButtons, 1);
        EXPECT_EQ(root()->ChildCount(), 4);
        EXPECT_EQ(doc().fileBuild, build) << "the open file's strings are kept";
    }
}

TEST_F(ClipboardTest, DamagedClipboardBytesChangeNothing)
{
    Run(Headline(0), ID_EDIT_COPY);
    const std::vector<std::uint8_t> good = *platform().clipboardNodeBytes;
    const std::vector<std::uint8_t> before = doc().SaveToBytes();
    // The child's kind code follows the headline's layout and its children count.
    ArchiveWriter layout;
    HeadlineNode(0)->Serialize(layout);
    std::vector<std::uint8_t> unknownKind = good;
    unknownKind[layout.Bytes().size() + 4] = 0xE7; // 999
    unknownKind[layout.Bytes().size() + 5] = 0x03;
    std::vector<std::uint8_t> hugeCount = good;
    hugeCount[layout.Bytes().size() + 3] = 0x70; // about 1.9 billion children
    const std::pair<std::vector<std::uint8_t>, const char *> damaged[] = {
        {{}, "ends"},
        {{0x01, 0x02, 0x03}, "ends"},
        {std::vector<std::uint8_t>(good.begin(), good.end() - 1), "ends"},
        {unknownKind, "unknown node kind 999"},
        {hugeCount, "does not fit"},
    };
    for (const auto &[bytes, reason] : damaged) {
        SCOPED_TRACE(reason);
        platform().clipboardNodeBytes = bytes;
        platform().prompts.clear();
        Run(Headline(0), ID_EDIT_PASTE);
        EXPECT_EQ(doc().SaveToBytes(), before);
        ASSERT_EQ(platform().prompts.size(), 1u);
        const std::string &text = platform().prompts[0].text;
        EXPECT_NE(text.find("does not hold a valid Tickora object"), std::string::npos);
        EXPECT_NE(text.find(reason), std::string::npos) << text;
    }
}

TEST_F(ClipboardTest, PasteNeverNestsNodesDeeperThanAProjectFileMayHold)
{
    // A chain of headlines nested one below the other (as a file may hold them), 150 deep.
    TreeItem *top = Headline(1);
    TreeItem *bottom = top;
    for (int i = 0; i < 150; ++i) {
        auto *node = new ObjectHeadline(&doc(), bottom->GetNode());
        bottom = doc().InsertNode(node, bottom, ItemTree::Last);
    }
    Run(top, ID_EDIT_COPY);
    const std::vector<std::uint8_t> before = doc().SaveToBytes();

    // Pasted onto its own bottom the chain would be 300 deep, more than a file may nest.
    platform().prompts.clear();
    Run(bottom, ID_EDIT_PASTE);
    EXPECT_EQ(doc().SaveToBytes(), before);
    ASSERT_EQ(platform().prompts.size(), 1u);
    EXPECT_NE(platform().prompts[0].text.find("nest deeper"), std::string::npos)
        << platform().prompts[0].text;

    // Whatever the document holds, what it saves loads again.
    Document reread(app());
    std::string error;
    EXPECT_TRUE(reread.LoadFromBytes(doc().SaveToBytes(), &error)) << error;

    // Pasted onto the chain's top the same bytes fit.
    Run(top, ID_EDIT_PASTE);
    EXPECT_EQ(platform().prompts.size(), 1u) << "no second refusal";
    EXPECT_EQ(top->ChildCount(), 1);
}

} // namespace
} // namespace tickora
