// The page protocol as a user meets it: edits reach the node and the file, a refused value
// keeps the selection and is reported once, tabs are remembered.
#include "workspace/framefixture.h"

#include "content/nodekinds.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "resources/ids/commandids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/projectpageids.h"
#include "support/sampleprojects.h"
#include "workspace/pages/propertiespane.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdio>
#include <filesystem>

namespace tickora {
namespace {

using PageProtocol = FrameFixture;

// Each row creates a node of one kind under the project and asks PropertiesPane::PagesFor for its
// factory. A null class name expects no factory, meaning the pane shows its blank view for that
// kind. Otherwise the view the factory builds must report that class name through Qt's
// meta-object.
TEST_F(PageProtocol, EveryKindWithPropertiesHasItsPageSet)
{
    const struct {
        std::int32_t code;
        const char *pages; // class of the page set; null: the blank view
    } rows[] = {
        {KindEvent, nullptr},
        {KindAudio, "tickora::AudioActionPage"},
        {KindCursor, "tickora::CursorActionPage"},
        {KindOutput, "tickora::OutputActionPage"},
        {KindInternet, "tickora::InternetActionPage"},
        {KindPause, "tickora::PauseActionPage"},
        {KindRead, "tickora::ReadActionPage"},
        {KindEventList, nullptr},
        {KindTimer, "tickora::TimerActionPage"},
        {KindScript, "tickora::ScriptActionPage"},
        {KindAssign, "tickora::AssignActionPage"},
        {KindProject, "tickora::ProjectTabs"},
        {KindHeadline, "tickora::HeadlineTabs"},
        {KindProjectEvents, nullptr},
    };
    // The views built from this context are never shown; each is only created, inspected and
    // destroyed within its own row.
    const PageContext ctx{app, doc, platform, frame->Help()};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        // The unique_ptr owns the new node and frees it at the end of each row.
        std::unique_ptr<Node> node = doc.CreateObject(Root()->GetNode(), row.code);
        ASSERT_NE(node, nullptr);
        const PropertiesPane::ViewFactory *pages = PropertiesPane::PagesFor(node.get());
        if (!row.pages) {
            EXPECT_EQ(pages, nullptr);
            continue;
        }
        ASSERT_NE(pages, nullptr);
        // The factory returns a raw widget, which the unique_ptr takes over so that each view is
        // destroyed before the next row is tried.
        std::unique_ptr<QWidget> view((*pages)(ctx));
        ASSERT_NE(view, nullptr);
        // EXPECT_STREQ compares the text of the two names, not the pointers.
        EXPECT_STREQ(view->metaObject()->className(), row.pages);
    }
}

// The static_cast is unchecked: pass only items whose node really is an ObjectHeadline.
ObjectHeadline &HeadlineNode(TreeItem *item)
{
    return static_cast<ObjectHeadline &>(*item->GetNode());
}

// Typing into the font size and then clicking the project starts the commit that a selection
// change runs. The value is refused, so the selection, the current node and the stored size stay
// as they were, and the click is reported with exactly one prompt.
TEST_F(PageProtocol, RefusedValueKeepsSelectionAndIsReportedOnce)
{
    Click(Headline(0));
    PropertyPage *font = OpenTab(2);
    auto *size = ControlOf<QComboBox>(font, kFontSize);
    ASSERT_NE(size, nullptr);
    size->setFocus();
    Settle();
    // 999 lies above the upper bound of 255 that the expected prompt names.
    size->setEditText(QStringLiteral("999"));

    Click(Root());

    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text, "Please enter an integer between 4 and 255.");
    EXPECT_EQ(doc.Tree().Selected(), Headline(0));
    EXPECT_EQ(app.currentNode, Headline(0)->GetNode());
    // 11 is the size the headline held before the edit, so the refused text never reached the
    // node.
    EXPECT_EQ(HeadlineNode(Headline(0)).fontSize, 11);
    // The typed value stays for correction and the focus is back on it.
    EXPECT_EQ(size->currentText(), QStringLiteral("999"));
    // The combo box's own line edit may hold the focus rather than the combo box itself, so either
    // one counts.
    EXPECT_TRUE(size->isAncestorOf(QApplication::focusWidget()) || size->hasFocus());
    EXPECT_FALSE(doc.IsModified());

    // Corrected, the same click goes through.
    size->setEditText(QStringLiteral("24"));
    // 24 lies within 4 to 255, so the same click now commits; the prompt count stays at one and
    // the project becomes the selection.
    Click(Root());
    EXPECT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(doc.Tree().Selected(), Root());
    EXPECT_EQ(HeadlineNode(Headline(0)).fontSize, 24);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PageProtocol, RefusedValueOnAnotherTabBringsItsTabBack)
{
    // Typed and then left for another tab; or held by the project (a damaged file) while the
    // user works on another tab and then picks a headline.
    for (bool typed : {true, false}) {
        Click(Headline(0));
        // 468 lies within 2 to 1000 and passes; 5000 is outside that range, as a damaged file
        // might hold it.
        static_cast<ObjectProject &>(*Root()->GetNode()).width = typed ? 468 : 5000;
        // The remembered tab decides which tab Click(Root()) opens: tab 0 when the user types, tab
        // 4 when the bad width waits unseen on a tab that is not current.
        ProjectTabs::rememberedTab = typed ? 0 : 4;
        Click(Root());
        PropertyPage *page = Tabs()->Page(0);
        QWidget *width = page->Control(kProjectWidth);
        const std::size_t before = platform.prompts.size();
        if (typed) {
            width->setFocus();
            Settle();
            // The width control is a composite and its inner QLineEdit holds the text; 1 lies
            // below the lower bound of 2.
            width->findChild<QLineEdit *>()->setText(QStringLiteral("1"));
            OpenTab(4);
        } else {
            Click(Headline(0));
            EXPECT_EQ(doc.Tree().Selected(), Root());
        }
        EXPECT_EQ(platform.prompts.size(), before + 1) << typed;
        // Both ways end alike: tab 0 comes back with the width control shown and focused, and the
        // tracker's active page is that project page.
        EXPECT_EQ(Tabs()->Tabs()->currentIndex(), 0) << typed;
        EXPECT_TRUE(width->isVisible()) << typed;
        EXPECT_TRUE(width->hasFocus()) << typed;
        EXPECT_EQ(frame->Tracker().ActivePage(), page) << typed;

        // Corrected, the project lets go.
        width->findChild<QLineEdit *>()->setText(QStringLiteral("300"));
        Click(Headline(0));
        EXPECT_EQ(doc.Tree().Selected(), Headline(0)) << typed;
        EXPECT_EQ(static_cast<ObjectProject &>(*Root()->GetNode()).width, 300) << typed;
    }
}

// Typing alone leaves the document unmodified; the click on the project commits the text. Stored
// text gets a CR LF line end. In the name, the tab and each of the two line-end characters become
// one space, hence two spaces before "today".
TEST_F(PageProtocol, HeadlineEditReachesNodeLabelAndSavedFile)
{
    Click(Headline(0));
    PropertyPage *page = OpenTab(0);
    auto *text = ControlOf<QPlainTextEdit>(page, kHeadlineText);
    ASSERT_NE(text, nullptr);
    text->setPlainText(QStringLiteral("Breaking\tnews\ntoday"));
    EXPECT_FALSE(doc.IsModified());

    Click(Root());

    ObjectHeadline &node = HeadlineNode(Headline(0));
    EXPECT_EQ(node.text, "Breaking\tnews\r\ntoday");
    EXPECT_EQ(node.name, "Text: Breaking news  today");
    EXPECT_EQ(Headline(0)->Label(), node.name);
    EXPECT_TRUE(doc.IsModified());

    // The file is removed before and after the test so that a file left by an earlier run cannot
    // make the save or the reread pass.
    const std::string path =
        (std::filesystem::temp_directory_path() / "tickora_ws_edit.tkr").string();
    std::remove(path.c_str());
    // The fake platform hands out this queued path as the answer to the Save As file prompt.
    platform.fileAnswers.push_back(path);
    ASSERT_TRUE(frame->Flows().FileSaveAs());
    EXPECT_FALSE(doc.IsModified());

    // A separate application, with its own fake platform and in-memory settings, reads the file
    // back so that nothing is shared with the frame under test.
    FakePlatform otherPlatform;
    MemorySettingsStore otherSettings;
    Application otherApp(otherPlatform, otherSettings);
    otherApp.InitInstance();
    Document reread(otherApp);
    std::string error;
    ASSERT_TRUE(reread.OnOpenDocument(path, &error)) << error;
    // The CR LF written by the commit survives saving and loading.
    EXPECT_EQ(HeadlineNode(reread.Tree().RootItem()->Child(0)).text, "Breaking\tnews\r\ntoday");
    std::remove(path.c_str());
}

TEST_F(PageProtocol, UntouchedPagesDoNotMarkTheProjectModified)
{
    // Text with lone line feeds and bytes that are not UTF-8 come back exactly as stored.
    HeadlineNode(Headline(0)).text = std::string("caf\xE9\nline");
    Click(Headline(0));
    // Each of the four headline tabs is loaded into its controls. The click on the project then
    // commits them all, with no change to report.
    for (int tab = 0; tab < 4; ++tab)
        OpenTab(tab);
    Click(Root());
    EXPECT_FALSE(doc.IsModified());
    // The bytes must come back exactly: the trip through the text control must neither re-encode
    // them nor turn the lone line feed into CR LF.
    EXPECT_EQ(HeadlineNode(Headline(0)).text, std::string("caf\xE9\nline"));
}

TEST_F(PageProtocol, SampleProjectLeftUntouchedOnEveryPageIsSavedAsItWas)
{
    // Values off every default, set in code while the blank project's page was already shown.
    BuildSampleProject(doc);
    Settle();
    // This snapshot of the saved bytes is the reference that the final comparison uses.
    const std::vector<std::uint8_t> before = doc.SaveToBytes();
    // The project comes first and last so that its pages are loaded, left, and loaded again after
    // the headlines.
    for (TreeItem *item : {Root(), Headline(0), Headline(1), Headline(2), Root()}) {
        Click(item);
        // Each label already matches its node's name, so selecting an item must not rename it.
        EXPECT_EQ(item->Label(), item->GetNode()->name);
        for (int tab = 0; tab < Tabs()->Tabs()->count(); ++tab)
            OpenTab(tab);
    }
    // This last click commits the project's pages, which were loaded with the sample's values.
    Click(Headline(0));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.SaveToBytes(), before);
    // The project keeps the sample's identifier, not the blank project's, so the page shown before
    // BuildSampleProject did not write its stale values back.
    EXPECT_EQ(static_cast<ObjectProject &>(*Root()->GetNode()).identifier, "NewsTicker");
}

TEST_F(PageProtocol, ClickThatEntersAPageIsNotUndoneByItsReload)
{
    Click(Headline(0)); // the outline is the active view
    PropertyPage *page = OpenTab(0);
    QWidget *block = page->Control(kHeadlineBlock);
    // The click lands 6 px from Block's left edge, on its check indicator, and the same click
    // makes the page active and reloads it.
    QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(6, block->height() / 2));
    Settle();
    EXPECT_EQ(frame->Tracker().ActivePage(), page);
    // Block ends up unchecked and the commit stores 0, so the toggle made by the entering click is
    // not undone by the reload.
    EXPECT_FALSE(qobject_cast<QAbstractButton *>(block)->isChecked());
    Click(Root());
    EXPECT_EQ(HeadlineNode(Headline(0)).block, 0);
}

TEST_F(PageProtocol, EventsNodeShowsNoPropertiesAndOnlyTopLabelsRefresh)
{
    std::string error;
    // TICKORA_TEST_DATA is a string literal joined at compile time with the relative path of the
    // sample project.
    ASSERT_TRUE(doc.OnOpenDocument(TICKORA_TEST_DATA "/project/sample.tkr", &error)) << error;
    Settle();
    TreeItem *events = Headline(3);
    ASSERT_EQ(events->GetNode()->typeCode, KindProjectEvents);
    TreeItem *action = events->Child(1)->Child(0); // OnStart's first action

    Click(Headline(0));
    PropertyPage *page = OpenTab(0);
    ControlOf<QPlainTextEdit>(page, kHeadlineText)->setPlainText(QStringLiteral("edited"));
    frame->Outline()->expand(frame->Outline()->Model()->IndexOf(events));
    // Selecting the events node commits the pending headline edit, then clears the current node
    // and shows the blank view.
    Click(events);
    EXPECT_EQ(HeadlineNode(Headline(0)).text, "edited");
    EXPECT_EQ(Headline(0)->Label(), "Text: edited");
    EXPECT_EQ(app.currentNode, nullptr);
    EXPECT_EQ(frame->Properties()->CurrentView()->objectName(), QStringLiteral("blank"));

    // A deeper node's new name does not reach its label on a selection change.
    action->GetNode()->name = "Renamed";
    Click(Root());
    // Only the project's direct children have their labels refreshed, so the action keeps its old
    // label.
    EXPECT_NE(action->Label(), "Renamed");
}

TEST_F(PageProtocol, TabIndexIsRememberedPerKindOfView)
{
    // The new headline becomes Headline(1), next to the existing Headline(0).
    doc.OnCommand(ID_EDIT_NEW); // a second headline, selected
    Settle();
    Click(Headline(0));
    OpenTab(2);
    Click(Headline(1));
    // Headline(1) opens on tab 2, the tab last used on a headline, and not on tab 0.
    EXPECT_EQ(Tabs()->Tabs()->currentIndex(), 2);

    Click(Root());
    // The project keeps a remembered tab of its own, still 0 because no project tab has been
    // chosen yet.
    EXPECT_EQ(Tabs()->Tabs()->currentIndex(), 0);
    OpenTab(4);
    Click(Headline(0));
    EXPECT_EQ(Tabs()->Tabs()->currentIndex(), 2);
    Click(Root());
    EXPECT_EQ(Tabs()->Tabs()->currentIndex(), 4);
    // The project view has seven tabs, matching the seven pages that ProjectPages walks through.
    EXPECT_EQ(Tabs()->Tabs()->count(), 7);
}

TEST_F(PageProtocol, SelectingTheShownNodeAgainNeitherRebuildsNorCommits)
{
    Click(Headline(0));
    QWidget *view = frame->Properties()->CurrentView();
    PropertyPage *font = OpenTab(2);
    // 2 lies below the lower bound of 4, so a commit would have prompted.
    ControlOf<QComboBox>(font, kFontSize)->setEditText(QStringLiteral("2"));
    // ShowNode on the node already shown returns true, keeps the same view object and runs no
    // commit, so no prompt appears.
    EXPECT_TRUE(frame->Properties()->ShowNode(Headline(0)->GetNode()));
    EXPECT_EQ(frame->Properties()->CurrentView(), view);
    EXPECT_TRUE(platform.prompts.empty());
}

TEST_F(PageProtocol, ClearingTheProjectShowsNoPropertiesWithoutAskingThePages)
{
    Click(Headline(0));
    PropertyPage *font = OpenTab(2);
    // 1000 lies above 255, so a commit would prompt; clearing the document must not ask the pages
    // at all.
    ControlOf<QComboBox>(font, kFontSize)->setEditText(QStringLiteral("1000"));
    doc.DeleteContents();
    EXPECT_EQ(app.currentNode, nullptr);
    EXPECT_EQ(frame->Properties()->CurrentView()->objectName(), QStringLiteral("blank"));
    EXPECT_TRUE(platform.prompts.empty());
}

TEST_F(PageProtocol, DeletingTheShownHeadlineLeavesNoPageBehind)
{
    doc.OnCommand(ID_EDIT_NEW);
    Settle();
    Click(Headline(1));
    PropertyPage *page = OpenTab(0);
    ControlOf<QPlainTextEdit>(page, kHeadlineText)->setPlainText(QStringLiteral("going"));
    // With the outline focused, ID_EDIT_DELETE removes the selected headline while its page still
    // holds an uncommitted edit.
    frame->Outline()->setFocus();
    frame->OnCommand(ID_EDIT_DELETE);
    Settle();
    ASSERT_EQ(Root()->ChildCount(), 1);
    // Whatever is shown now belongs to a node that exists.
    EXPECT_TRUE(app.currentNode == nullptr || app.currentNode == Headline(0)->GetNode()
                || app.currentNode == Root()->GetNode());
    // The project can still be selected afterwards, so no page of the deleted headline is left in
    // the way.
    Click(Root());
    EXPECT_EQ(app.currentNode, Root()->GetNode());
}

} // namespace
} // namespace tickora
