// Commands through the frame's chain: enabling for the tree commands, the clipboard keys in the
// outline and in pages, and the commands that need the embedded browser or a later feature.
#include "workspace/framefixture.h"

#include "content/dynamictext.h"
#include "content/objectheadline.h"
#include "resources/ids/backgroundpageids.h"
#include "resources/ids/commandids.h"
#include "resources/ids/conditionspageids.h"
#include "resources/ids/dynamictextids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/linkpageids.h"
#include "resources/ids/projectpageids.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tickora {
namespace {

using Commands = FrameFixture;

// The cast is unchecked, so callers must pass an item whose node is an ObjectHeadline.
ObjectHeadline &HeadlineNode(TreeItem *item)
{
    return static_cast<ObjectHeadline &>(*item->GetNode());
}

TEST_F(Commands, TreeCommandsFollowTheSelectedNode)
{
    struct Case {
        const char *what;
        int headlines;
        int select; // -1 the project, else the headline's row
        int command;
        bool enabled;
    };
    const Case cases[] = {
        {"root: New", 1, -1, ID_EDIT_NEW, true},
        {"root: Delete", 1, -1, ID_EDIT_DELETE, false},
        {"root: Cut", 1, -1, ID_EDIT_CUT, false},
        {"root: Move Up", 1, -1, ID_EDIT_MOVE_UP, false},
        {"root: Move Down", 1, -1, ID_EDIT_MOVE_DOWN, false},
        {"root: Duplicate", 1, -1, ID_EDIT_DUPLICATE, false},
        {"last headline: Delete", 1, 0, ID_EDIT_DELETE, false},
        {"last headline: Cut", 1, 0, ID_EDIT_CUT, false},
        {"last headline: Duplicate", 1, 0, ID_EDIT_DUPLICATE, true},
        {"last headline: Move Up", 1, 0, ID_EDIT_MOVE_UP, false},
        {"two headlines: Delete", 2, 0, ID_EDIT_DELETE, true},
        {"two headlines: Cut", 2, 1, ID_EDIT_CUT, true},
        {"two headlines, first: Move Up", 2, 0, ID_EDIT_MOVE_UP, false},
        {"two headlines, first: Move Down", 2, 0, ID_EDIT_MOVE_DOWN, true},
        {"two headlines, second: Move Up", 2, 1, ID_EDIT_MOVE_UP, true},
        {"two headlines, second: Move Down", 2, 1, ID_EDIT_MOVE_DOWN, false},
        {"two headlines: Duplicate", 2, 1, ID_EDIT_DUPLICATE, true},
    };
    for (const Case &c : cases) {
        // Each case first brings the root to the wanted number of headlines, deleting from the end
        // or adding under the root. Cases therefore do not depend on the order they run in.
        while (Root()->ChildCount() > c.headlines) {
            Select(Headline(Root()->ChildCount() - 1));
            doc.OnCommand(ID_EDIT_DELETE);
        }
        while (Root()->ChildCount() < c.headlines) {
            Select(Root());
            doc.OnCommand(ID_EDIT_NEW);
        }
        Click(c.select < 0 ? Root() : Headline(c.select));
        // Both the frame's own answer and the QAction's state are compared. The action only
        // follows once UpdateCommandUI has run.
        frame->UpdateCommandUI();
        EXPECT_EQ(frame->IsCommandEnabled(c.command), c.enabled) << c.what;
        EXPECT_EQ(frame->Action(c.command)->isEnabled(), c.enabled) << c.what;
    }
}

TEST_F(Commands, BrowserCommandsAndUnbuiltFeaturesAreDisabled)
{
    frame->UpdateCommandUI();
    // These commands stay disabled in this build, and the Info pane starts hidden.
    for (int id : {ID_VIEW_INFO, ID_PREVIEW_STOP, ID_HELP_PREVIOUS, ID_HELP_LOCK})
        EXPECT_FALSE(frame->Action(id)->isEnabled()) << id;
    // Previews and publishing work without the embedded browser (previews open externally).
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_VIEW_TOOLBARS,
                   ID_VIEW_PROPERTIES, ID_HELP_CONTENTS, ID_APP_ABOUT, ID_HELP_FAQ, ID_HELP_WEB,
                   ID_VIEW_OPTIONS, ID_PREVIEW, ID_PREVIEW_EXTERNAL, ID_PUBLISH})
        EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
    EXPECT_TRUE(frame->Info()->isHidden());
    EXPECT_TRUE(frame->Action(ID_VIEW_PROPERTIES)->isChecked());
    // View Properties toggles the pane and clears the action's check mark together.
    frame->OnCommand(ID_VIEW_PROPERTIES);
    EXPECT_TRUE(frame->Properties()->isHidden());
    EXPECT_FALSE(frame->Action(ID_VIEW_PROPERTIES)->isChecked());
}

TEST_F(Commands, PastedHeadlineKeepsTheTargetsName)
{
    Select(Root());
    // New with the root selected adds a second headline next to the fixture's first, so
    // Headline(1) exists below.
    doc.OnCommand(ID_EDIT_NEW);
    Click(Root()); // no headline page open while the nodes are set up
    HeadlineNode(Headline(0)).text = "alpha";
    HeadlineNode(Headline(0)).fontSize = 30;
    HeadlineNode(Headline(1)).text = "beta";
    HeadlineNode(Headline(1)).name = "Text: beta";

    Click(Headline(0));
    // Ctrl+C goes to the outline, so it copies the selected node rather than text.
    QTest::keyClick(frame->Outline(), Qt::Key_C, Qt::ControlModifier);
    Click(Headline(1));
    frame->UpdateCommandUI();
    ASSERT_TRUE(frame->IsCommandEnabled(ID_EDIT_PASTE));
    QTest::keyClick(frame->Outline(), Qt::Key_V, Qt::ControlModifier);
    // Settle lets queued events run, so the paste has reached the node and the page before the
    // checks.
    Settle();

    EXPECT_EQ(HeadlineNode(Headline(1)).text, "alpha");
    EXPECT_EQ(HeadlineNode(Headline(1)).fontSize, 30);
    // The paste takes the source's text and font size but keeps the target's own name.
    EXPECT_EQ(HeadlineNode(Headline(1)).name, "Text: beta");
    EXPECT_TRUE(doc.IsModified());
    // The open page shows the pasted values.
    PropertyPage *page = OpenTab(0);
    EXPECT_EQ(ControlOf<QPlainTextEdit>(page, kHeadlineText)->toPlainText(),
              QStringLiteral("alpha"));
}

TEST_F(Commands, ClipboardKeysInAPageWorkOnTheFocusedEditBox)
{
    Click(Headline(0));
    PropertyPage *page = OpenTab(0);
    auto *text = ControlOf<QPlainTextEdit>(page, kHeadlineText);
    text->setFocus();
    // Typing before Settle would be overwritten when activation reloads the page from the node.
    Settle(); // activation reloads the page from the node; then the user types
    text->setPlainText(QStringLiteral("copy me"));
    text->selectAll();
    ASSERT_EQ(frame->Tracker().ActivePage(), page);
    ASSERT_EQ(QApplication::focusWidget(), text);
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_COPY));
    frame->OnCommand(ID_EDIT_COPY);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("copy me"));
    // A copy from an edit box puts only plain text on the clipboard and no node bytes.
    EXPECT_FALSE(platform.clipboardNodeBytes.has_value());

    // Focus on a check box: no copy, although the outline has a selected node.
    ControlOf<QCheckBox>(page, kHeadlineBlock)->setFocus();
    Settle();
    // Once a page control has focus, Copy and Paste are not handed to the outline's selected node.
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_COPY));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_PASTE));
    // Undo goes on to the project: it takes back the text the box holds unwritten.
    EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_UNDO));
}

TEST_F(Commands, NumberBoxesAndComboEditFieldsAreEditBoxesToo)
{
    struct Case {
        const char *what;
        int headline; // -1 the project
        int tab, id;
    };
    const Case cases[] = {
        {"project width", -1, 0, kProjectWidth},
        {"background offset", -1, 2, kBackgroundOffsetX},
        {"link address", 0, 1, kLinkUrl},
        {"font size", 0, 2, kFontSize},
    };
    for (const Case &c : cases) {
        Click(c.headline < 0 ? Root() : Headline(c.headline));
        PropertyPage *page = OpenTab(c.tab);
        // Number boxes and combo boxes wrap a QLineEdit, found as a child, which the clipboard
        // commands act on.
        QWidget *box = page->Control(c.id);
        box->setFocus();
        Settle();
        auto *edit = box->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr) << c.what;
        edit->selectAll();
        edit->insert(QStringLiteral("42"));
        edit->selectAll();
        ASSERT_EQ(frame->Tracker().ActivePage(), page) << c.what;
        EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_COPY)) << c.what;
        EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_UNDO)) << c.what;
        // Cut of the selected "42" leaves the field empty and puts "42" on the clipboard, and Undo
        // brings it back in the same field.
        frame->OnCommand(ID_EDIT_CUT);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("42")) << c.what;
        EXPECT_TRUE(edit->text().isEmpty()) << c.what;
        frame->OnCommand(ID_EDIT_UNDO);
        EXPECT_EQ(edit->text(), QStringLiteral("42")) << c.what;
        EXPECT_FALSE(platform.clipboardNodeBytes.has_value()) << c.what;
    }

    // A date control is no edit box.
    Click(Headline(0));
    PropertyPage *page = OpenTab(3);
    ControlOf<QCheckBox>(page, kConditionsUseCommence)->click();
    page->Control(kConditionsCommenceDate)->setFocus();
    Settle();
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_COPY));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_PASTE));
}

TEST_F(Commands, DynamicMenuReplacesTheSelectionUndoably)
{
    Click(Headline(0));
    PropertyPage *page = OpenTab(0);
    auto *text = ControlOf<QPlainTextEdit>(page, kHeadlineText);
    text->setFocus(); // as the user's click into the text does
    Settle();
    text->setPlainText(QStringLiteral("Hello world!"));
    QTextCursor cursor = text->textCursor();
    // Positions 6 to 11 select "world" in "Hello world!", so the token replaces just that word and
    // keeps the trailing "!".
    cursor.setPosition(6);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);

    auto *button = ControlOf<QToolButton>(page, kHeadlineDynamic);
    ASSERT_NE(button->menu(), nullptr);
    QAction *gmt = button->menu()->findChild<QAction *>(QString::number(kDynamicGmtTimeDate));
    ASSERT_NE(gmt, nullptr);
    // In action text "&&" shows a single literal ampersand rather than marking a shortcut key.
    EXPECT_EQ(gmt->text(), QStringLiteral("Time && Date (GMT)"));
    gmt->trigger();
    const QString token = QString::fromStdString(DynamicTextToken(kDynamicGmtTimeDate));
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Hello ") + token + QStringLiteral("!"));

    // A single undo restores the whole original text, so the replacement is one undo step.
    text->undo();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Hello world!"));

    // Nothing selected: inserted at the caret.
    cursor.setPosition(5);
    text->setTextCursor(cursor);
    button->menu()->findChild<QAction *>(QString::number(kDynamicMinutes))->trigger();
    EXPECT_EQ(text->toPlainText(),
              QStringLiteral("Hello") + QString::fromStdString(DynamicTextToken(kDynamicMinutes))
                  + QStringLiteral(" world!"));
}

} // namespace
} // namespace tickora
