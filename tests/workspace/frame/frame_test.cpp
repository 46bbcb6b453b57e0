// The frame around the project: asking to save before a change would lose work, window
// placement and toolbar layout in the settings, titles and recent files.
#include "workspace/framefixture.h"

#include "content/objectheadline.h"
#include "resources/ids/commandids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/headlinepageids.h"
#include "workspace/dialogs/toolbardialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace tickora {
namespace {

// Adds to the shared window fixture a list of the temporary files a test creates; the destructor
// removes them, so no test leaves files behind for the next one to find.
class Frame : public FrameFixture
{
protected:
    // Builds a path in the system temp directory, removes any file already there so the test
    // starts without it, and records the path for removal at teardown.
    std::string TempPath(const char *name)
    {
        std::string path = (std::filesystem::temp_directory_path() / name).string();
        std::remove(path.c_str());
        created.push_back(path);
        return path;
    }
    ~Frame() override
    {
        // std::remove fails quietly on a path that was never written, so recording a path that
        // stays unused costs nothing.
        for (const std::string &p : created)
            std::remove(p.c_str());
    }
    std::vector<std::string> created;
};

// Each case starts from a fresh project with one extra headline, so the root holds two children;
// the answer decides whether FileNew replaces the project and whether the chosen file gets
// written.
TEST_F(Frame, ModifiedProjectIsNeverReplacedSilently)
{
    struct Case {
        const char *what;
        MsgResult answer;
        bool replaced;
    };
    const Case cases[] = {
        {"cancel keeps the project", MsgResult::Cancel, false},
        {"no discards it", MsgResult::No, true},
        {"yes saves it first", MsgResult::Yes, true},
    };
    for (const Case &c : cases) {
        doc.OnNewDocument();
        Settle();
        Select(Root());
        doc.OnCommand(ID_EDIT_NEW);
        ASSERT_TRUE(doc.IsModified());
        // The same name is used in every round; TempPath deletes the previous round's file, so the
        // exists check below reflects only this case.
        const std::string path = TempPath("tickora_ws_modified.tkr");
        platform.prompts.clear();
        platform.messageAnswers = {c.answer};
        // The path answers the Save As dialog that a Yes leads to; with Cancel or No it stays
        // unused.
        platform.fileAnswers = {path};

        const bool done = frame->Flows().FileNew();

        ASSERT_EQ(platform.prompts.size(), 1u) << c.what;
        EXPECT_EQ(platform.prompts[0].text, "Save changes to TickoraProject?") << c.what;
        EXPECT_EQ(platform.prompts[0].buttons, MsgButtons::YesNoCancel) << c.what;
        EXPECT_EQ(done, c.replaced) << c.what;
        // A fresh project holds one headline and ID_EDIT_NEW added a second: replaced gives 1,
        // kept gives 2.
        EXPECT_EQ(Root()->ChildCount(), c.replaced ? 1 : 2) << c.what;
        EXPECT_EQ(std::filesystem::exists(path), c.answer == MsgResult::Yes) << c.what;
    }
}

// A page holding a value it refuses blocks New before the save question is asked; once the value
// is accepted, the edit counts as a change and the question comes.
TEST_F(Frame, PageEditsCountAsChangesAndARefusingPageStopsNew)
{
    Click(Headline(0));
    PropertyPage *font = OpenTab(2);
    // 300 lies outside the allowed 4 to 255, so writing the page back fails and its message is the
    // only prompt.
    ControlOf<QComboBox>(font, kFontSize)->setEditText(QStringLiteral("300"));
    EXPECT_FALSE(frame->Flows().FileNew());
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text, "Please enter an integer between 4 and 255.");
    // After the refusal the current node is still the headline, so the page with the bad value
    // stays in front of the user.
    EXPECT_EQ(app.currentNode, Headline(0)->GetNode());

    // 30 is accepted; Cancel then keeps the project, but the value has already been written to the
    // node, as the last check shows.
    ControlOf<QComboBox>(font, kFontSize)->setEditText(QStringLiteral("30"));
    platform.messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(frame->Flows().FileNew());
    ASSERT_EQ(platform.prompts.size(), 2u);
    EXPECT_EQ(platform.prompts[1].text, "Save changes to TickoraProject?");
    EXPECT_EQ(static_cast<ObjectHeadline *>(Headline(0)->GetNode())->fontSize, 30);
}

TEST_F(Frame, CloseCanBeCancelledAndOpenFailureLeavesABlankProject)
{
    Select(Root());
    doc.OnCommand(ID_EDIT_NEW);
    platform.messageAnswers = {MsgResult::Cancel};
    // A QCloseEvent starts out accepted; answering Cancel to the save question must leave it
    // ignored, so the window stays open with its two headlines.
    QCloseEvent close;
    QApplication::sendEvent(frame.get(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(Root()->ChildCount(), 2);

    const std::string bad = TempPath("tickora_ws_bad.tkr");
    FILE *f = std::fopen(bad.c_str(), "wb");
    std::fputs("not a project", f);
    std::fclose(f);
    platform.prompts.clear();
    platform.messageAnswers = {MsgResult::No};
    EXPECT_FALSE(frame->Flows().OpenDocumentFile(bad));
    // Answering No discards the changes; the second prompt reports the failed open.
    ASSERT_EQ(platform.prompts.size(), 2u); // save changes?, then the failure
    // The file, then the reason in words a user reads; what the reader found comes after.
    EXPECT_EQ(platform.prompts[1].text.rfind(bad
                                                 + "\nUnexpected file format. The file is damaged "
                                                   "or is not a Tickora project. Details: ",
                                             0),
              0u)
        << platform.prompts[1].text;
    // The failed open still leaves a usable blank project with its single headline, and the bad
    // file is never remembered.
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Root()->ChildCount(), 1);
    EXPECT_TRUE(frame->Flows().RecentFiles().empty());
}

// Save As names the window after the file, puts the path at the head of the recent list and writes
// it to the settings as File1.
TEST_F(Frame, SavedProjectIsTitledRememberedAndReopened)
{
    const std::string path = TempPath("tickora_ws_recent.tkr");
    platform.fileAnswers = {path};
    ASSERT_TRUE(frame->Flows().FileSaveAs());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("tickora_ws_recent.tkr[*] - Tickora"));
    ASSERT_EQ(frame->Flows().RecentFiles().size(), 1u);
    EXPECT_EQ(frame->Flows().RecentFiles()[0], path);
    EXPECT_EQ(settings.GetString("Recent File List", "File1").value_or(""), path);

    // The project was saved, so New asks nothing and the title goes back to the default project
    // name.
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("TickoraProject[*] - Tickora"));
    // Refreshes the command state before the first recent-file command is sent; that command opens
    // the saved path again.
    frame->UpdateCommandUI();
    frame->OnCommand(ID_FILE_MRU_FIRST);
    EXPECT_EQ(doc.PathName(), path);
}

TEST_F(Frame, PlacementAndToolbarLayoutSurviveARestart)
{
    frame->EditBar()->hide();
    frame->SetLargeButtons(false);
    frame->showMaximized();
    Settle();
    // The placement is stored as comma-separated numbers; only its first two fields are checked
    // here.
    frame->SavePlacementAndLayout();
    const std::string pos = settings.GetString("Settings", "WindowPos").value_or("");
    EXPECT_EQ(pos.substr(0, 4), "2,3,");

    // Destroying the window and building a new one over the same settings stands for a restart.
    frame.reset();
    FrameOptions options;
    options.browser = false;
    frame = std::make_unique<MainWindow>(app, doc, platform, options);
    EXPECT_TRUE(frame->EditBar()->isHidden());
    EXPECT_FALSE(frame->LargeButtons());
    frame->ShowFirstTime();
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    frame.reset();

    // Maximized over a saved normal placement: restoring gives that placement back.
    settings.SetString("Settings", "WindowPos", "2,3,-1,-1,-1,-1,100,80,700,500");
    // From the stored 100,80,700,500 the normal rectangle comes out as left 100, top 80, width 700
    // − 100 = 600 and height 500 − 80 = 420.
    frame = std::make_unique<MainWindow>(app, doc, platform, options);
    frame->ShowFirstTime();
    Settle();
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->normalGeometry(), QRect(100, 80, 600, 420));
    // Leaving the maximized state must land on that stored rectangle, not on some default size.
    frame->showNormal();
    Settle();
    EXPECT_EQ(frame->geometry(), QRect(100, 80, 600, 420));

    // A damaged layout or placement is ignored, not trusted.
    frame.reset();
    // A toolbar state that is not valid base64 and a placement with only three fields must both be
    // ignored.
    settings.SetString("Toolbars", "State", "@@not base64 state@@");
    settings.SetString("Settings", "WindowPos", "1,2,3");
    frame = std::make_unique<MainWindow>(app, doc, platform, options);
    frame->ShowFirstTime();
    // With the placement ignored, the window does not come up maximized from the earlier saved
    // state.
    EXPECT_FALSE(frame->windowState() & Qt::WindowMaximized);
    // Resetting shows the edit bar again and returns to large buttons, undoing the hidden bar and
    // small buttons set earlier in the test.
    frame->ResetToolbars();
    EXPECT_FALSE(frame->EditBar()->isHidden());
    EXPECT_TRUE(frame->LargeButtons());
}

TEST_F(Frame, MenusHoldTheCommandsInOrder)
{
    QStringList titles;
    for (QAction *menu : frame->menuBar()->actions())
        titles << menu->text();
    // Titles keep their & mnemonic markers, as QAction::text returns them.
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Generate", "&Help"}));
    // A separator shows as kSeparator, an action without a command id as 0.
    constexpr int kSeparator = -1;
    std::vector<int> edit;
    // The second menu-bar action is the Edit menu; each action's objectName holds its command id
    // as text, and toInt yields 0 where it holds none.
    for (QAction *a : frame->menuBar()->actions()[1]->menu()->actions())
        edit.push_back(a->isSeparator() ? kSeparator : a->objectName().toInt());
    EXPECT_EQ(edit,
              (std::vector<int>{ID_EDIT_UNDO, ID_EDIT_REDO, kSeparator, ID_EDIT_NEW, ID_EDIT_DELETE,
                                kSeparator, ID_EDIT_MOVE_UP, ID_EDIT_MOVE_DOWN, kSeparator,
                                ID_EDIT_DUPLICATE}));
    std::vector<int> bar;
    // No separator check here, so a separator in the project bar would show up as 0 and break the
    // comparison.
    for (QAction *a : frame->ProjectBar()->actions())
        bar.push_back(a->objectName().toInt());
    EXPECT_EQ(bar,
              (std::vector<int>{ID_PREVIEW, ID_PREVIEW_STOP, ID_PUBLISH, ID_PREVIEW_EXTERNAL,
                                ID_HELP_CONTENTS, ID_HELP_PREVIOUS, ID_HELP_LOCK}));
    // Copy answers to two key sequences.
    EXPECT_EQ(frame->Action(ID_EDIT_COPY)->shortcuts().size(), 2);
}

TEST_F(Frame, AtTheFirstSizeEveryToolbarButtonIsInView)
{
    // A first start takes four fifths of the screen: 819 x 614 on the smallest screen in use.
    const QSize first(1024 * 4 / 5, 768 * 4 / 5);
    // Resizing is applied asynchronously, so the test waits until the size takes effect; qWaitFor
    // returns false on timeout, and the assertion then stops the test.
    frame->resize(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->size() == first; }));
    QApplication::processEvents();
    for (QToolBar *bar : {frame->EditBar(), frame->ProjectBar()}) {
        // Both bars are compared with the edit bar's y, so they must sit on one row.
        EXPECT_EQ(bar->y(), frame->EditBar()->y()) << "the toolbars share one row";
        for (QAction *a : bar->actions()) {
            QWidget *button = bar->widgetForAction(a);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible()) << a->objectName().toStdString();
            // Maps each button's top-right corner into frame coordinates; its x must not pass the
            // frame's right edge, so no button is cut off.
            EXPECT_LE(button->mapTo(frame.get(), QPoint(button->width(), 0)).x(), frame->width())
                << a->objectName().toStdString();
        }
    }
}

TEST_F(Frame, TooltipsShowTheTitleAndTheStatusLineTheDescription)
{
    Click(Headline(0));
    PropertyPage *page = OpenTab(2);
    struct Case {
        const char *what;
        QWidget *widget;
        QPoint pos;
        QString tip;
        std::string status;
    };
    OutlineView *outline = frame->Outline();
    // The project row's rectangle in the outline's viewport, whose centre is where the project
    // item's help event is aimed.
    const QRect rootRect = outline->visualRect(outline->Model()->IndexOf(Root()));
    QWidget *newButton = frame->EditBar()->widgetForAction(frame->Action(ID_EDIT_NEW));
    const Case cases[] = {
        {"project item", outline->viewport(), rootRect.center(), "Project", "Project"},
        {"toolbar button", newButton, QPoint(5, 5), "New", "Create a new item"},
        {"page control", page->Control(kFontSize), QPoint(5, 5), "Font Size", "Size of the font"},
        {"empty outline area", outline->viewport(), QPoint(5, outline->viewport()->height() - 3),
         QString(), ""},
    };
    for (const Case &c : cases) {
        // Setting "before" first shows whether the help event replaced the status text; hiding any
        // tooltip keeps an earlier case's text from being read.
        frame->SetStatusText("before");
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, c.pos, c.widget->mapToGlobal(c.pos));
        QApplication::sendEvent(c.widget, &help);
        EXPECT_EQ(frame->StatusText(), c.status) << c.what;
        // A case without a tip checks only the status line, which the empty outline area must
        // clear to empty.
        if (!c.tip.isEmpty()) {
            EXPECT_EQ(QToolTip::text(), c.tip) << c.what;
        }
        // Leaving the widget puts back the idle status text, whatever the help event showed.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c.widget, &leave);
        EXPECT_EQ(frame->StatusText(), "For Help, press F1") << c.what;
    }
}

TEST_F(Frame, HelpKeyInAPageOpensThePagesHelpWithoutABrowser)
{
    Click(Headline(0));
    PropertyPage *page = OpenTab(2);
    page->Control(kFontSize)->setFocus();
    Settle();
    QTest::keyClick(page->Control(kFontSize), Qt::Key_F1);
    ASSERT_EQ(platform.openedUrls.size(), 1u);
    // The help page path is the source-directory macro joined with a literal by string
    // concatenation.
    EXPECT_EQ(platform.openedUrls[0], TICKORA_SOURCE_DIR "/help/font.html");
    EXPECT_EQ(frame->StatusText(), "Font");
}

TEST_F(Frame, HelpKeyOnAMenuItemExplainsItsCommandWithoutRunningIt)
{
    QMenu *file = frame->menuBar()->actions()[0]->menu();
    file->popup(frame->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    // Making Save the active item does not trigger it; F1 then shows its description, and the
    // empty fileRequests proves no Save As dialog was asked for.
    file->setActiveAction(frame->Action(ID_FILE_SAVE));
    QTest::keyClick(file, Qt::Key_F1);
    Settle();
    EXPECT_EQ(frame->StatusText(), "Save the project");
    EXPECT_TRUE(platform.fileRequests.empty()) << "Save ran";
    EXPECT_FALSE(file->isVisible());
}

TEST_F(Frame, ContextHelpExplainsTheNextClickInsteadOfRunningIt)
{
    // Context help mode makes the next click explain its target instead of running it.
    frame->OnCommand(ID_CONTEXT_HELP);
    QWidget *newButton = frame->EditBar()->widgetForAction(frame->Action(ID_EDIT_NEW));
    QTest::mouseClick(newButton, Qt::LeftButton);
    Settle();
    // Still one child: the New button's click was only explained.
    EXPECT_EQ(Root()->ChildCount(), 1);
    EXPECT_EQ(frame->StatusText(), "Create a new item");

    Click(Headline(0));
    PropertyPage *page = OpenTab(0);
    frame->OnCommand(ID_CONTEXT_HELP);
    auto *block = ControlOf<QCheckBox>(page, kHeadlineBlock);
    const bool before = block->isChecked();
    // x = 6 hits the box itself, so the click reaches the check box rather than the space beside
    // it.
    const QPoint box(6, block->height() / 2); // on the box, not beside its caption
    QTest::mouseClick(block, Qt::LeftButton, {}, box);
    EXPECT_EQ(block->isChecked(), before);
    EXPECT_EQ(frame->StatusText(), "Headline is a new block");
    // Back to normal: the next click works again.
    QTest::mouseClick(block, Qt::LeftButton, {}, box);
    EXPECT_NE(block->isChecked(), before);
}

TEST_F(Frame, DroppedProjectOpensAfterAskingAboutChanges)
{
    const std::string path = TempPath("tickora_ws_dropped.tkr");
    platform.fileAnswers = {path};
    Select(Root());
    doc.OnCommand(ID_EDIT_NEW);
    doc.OnCommand(ID_EDIT_NEW);
    // The root's first headline plus the two new ones are saved: three headlines.
    ASSERT_TRUE(frame->Flows().FileSaveAs()); // three headlines on disk
    // Just saved, so New replaces the project without asking.
    frame->Flows().FileNew();
    Select(Root());
    doc.OnCommand(ID_EDIT_NEW); // a changed blank project

    platform.prompts.clear();
    platform.messageAnswers = {MsgResult::No};
    EXPECT_TRUE(frame->OpenDroppedFiles({QUrl::fromLocalFile(QString::fromStdString(path))}));
    Settle();
    // Gathers every prompt's text so a wrong prompt count shows what was asked.
    std::string asked;
    for (const FakePlatform::Prompt &p : platform.prompts)
        asked += "[" + p.text + "] ";
    ASSERT_EQ(platform.prompts.size(), 1u) << asked;
    EXPECT_EQ(platform.prompts[0].text, "Save changes to TickoraProject?");
    EXPECT_EQ(doc.PathName(), path);
    EXPECT_EQ(Root()->ChildCount(), 3);
    // A URL that is not a local file opens nothing.
    EXPECT_FALSE(frame->OpenDroppedFiles({QUrl(QStringLiteral("https://example.com/x.tkr"))}));
}

TEST_F(Frame, ToolbarDialogShowsHidesResizesAndResets)
{
    // The starting window size and large toolbar icons of 40 × 32.
    EXPECT_EQ(frame->size(), QSize(610, 520));
    EXPECT_EQ(frame->EditBar()->iconSize(), QSize(40, 32));
    {
        // Each dialog lives in its own scope, so it is destroyed before the frame is checked.
        ToolbarDialog dialog(*frame);
        auto *bars = dialog.findChild<QListWidget *>(QStringLiteral("bars"));
        ASSERT_EQ(bars->count(), 2);
        EXPECT_EQ(bars->item(0)->text(), QStringLiteral("Edit"));
        EXPECT_EQ(bars->item(1)->text(), QStringLiteral("Project"));
        // Unchecking the second entry hides the Project bar once the dialog is accepted.
        bars->item(1)->setCheckState(Qt::Unchecked);
        dialog.findChild<QCheckBox *>(QStringLiteral("largebuttons"))->setChecked(false);
        dialog.findChild<QCheckBox *>(QStringLiteral("tooltips"))->setChecked(false);
        dialog.accept();
    }
    EXPECT_TRUE(frame->ProjectBar()->isHidden());
    // Turning large buttons off gives 16 × 15 icons.
    EXPECT_EQ(frame->EditBar()->iconSize(), QSize(16, 15));
    EXPECT_FALSE(frame->ShowTooltips());
    // Reset is about the chosen toolbar's buttons and place: the other toolbar's visibility and
    // the options stay as the user set them.
    {
        ToolbarDialog dialog(*frame);
        // Reset is clicked while the Project entry is still unchecked, and that entry stays
        // unchecked.
        dialog.findChild<QPushButton *>(QStringLiteral("reset"))->click();
        EXPECT_EQ(dialog.findChild<QListWidget *>(QStringLiteral("bars"))->item(1)->checkState(),
                  Qt::Unchecked);
        dialog.accept();
    }
    // After the reset the bar is still hidden and both options keep the values chosen in the first
    // dialog.
    EXPECT_TRUE(frame->ProjectBar()->isHidden());
    EXPECT_EQ(frame->EditBar()->iconSize(), QSize(16, 15));
    EXPECT_FALSE(frame->ShowTooltips());
}

} // namespace
} // namespace tickora
