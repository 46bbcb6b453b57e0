// Edits as a user makes them on a page he has not yet entered by the keyboard: clicks on
// buttons, a colour picked in a well, the Dynamic menu, sizes typed into the font size box,
// dates the file left unset. None of them may be lost, rewritten or invented.
#include "workspace/framefixture.h"

#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "resources/ids/backgroundpageids.h"
#include "resources/ids/conditionspageids.h"
#include "resources/ids/dynamictextids.h"
#include "resources/ids/fontpageids.h"
#include "resources/ids/headlinepageids.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

namespace tickora {
namespace {

// HeadlineNode reads the first headline and ProjectNode reads the root, using static_cast with no
// check, so they rely on the fixture's tree having a project root with a headline at index 0.
class UserEdits : public FrameFixture
{
public:
    ObjectHeadline &HeadlineNode()
    {
        return static_cast<ObjectHeadline &>(*Headline(0)->GetNode());
    }
    ObjectProject &ProjectNode() { return static_cast<ObjectProject &>(*Root()->GetNode()); }

protected:
    // Answers the next colour dialog with `colour`.
    static void PickColourNext(const QColor &colour)
    {
        // The 50 ms timer fires inside the colour dialog's own event loop once the click has
        // opened it. Every visible colour dialog among the top-level widgets gets the colour and
        // is accepted, which lets the blocked click return.
        QTimer::singleShot(50, [colour] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QColorDialog *>(w); dialog && dialog->isVisible()) {
                    dialog->setCurrentColor(colour);
                    dialog->accept();
                }
            }
        });
    }

    static void ClickOn(QWidget *w)
    {
        // Pressing at the centre, for example (50, 10) on a 100×20 button, puts the click on the
        // control itself, with no modifier keys.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
};

// Each case shows a page on selection while the outline keeps the focus, clicks a control that
// looks focusless, then clicks a text box. The first click's value must still reach the node when
// the selection moves away.
TEST_F(UserEdits, ClicksOnButtonsSurviveTheFirstClickIntoAText)
{
    struct Case {
        const char *what;
        bool project; // a project page, else a headline page
        int tab;      // shown when the node is selected, without a tab change
        int button;   // the focusless-looking control the user clicks
        bool colour;  // the click opens the colour dialog
        int text;     // the text box clicked next
        std::function<bool(UserEdits &)> kept;
    };
    const Case cases[] = {
        {"centre alignment", false, 0, kHeadlineAlignCenter, false, kHeadlineText,
         [](UserEdits &t) { return t.HeadlineNode().alignment == 1; }},
        {"headline colour", false, 0, kHeadlineColor, true, kHeadlineText,
         [](UserEdits &t) { return t.HeadlineNode().color == MakeColor(255, 0, 0); }},
        {"italic", false, 2, kFontItalic, false, kFontName,
         [](UserEdits &t) { return t.HeadlineNode().italic == 1; }},
        {"background colour", true, 2, kBackgroundColor, true, kBackgroundImage,
         [](UserEdits &t) { return t.ProjectNode().bgColor == MakeColor(255, 0, 0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TreeItem *item = c.project ? Root() : Headline(0);
        // Selecting the other node first makes the next Click a real change of selection, so the
        // page is rebuilt on the remembered tab.
        Click(item == Root() ? Headline(0) : Root());
        HeadlineTabs::rememberedTab = c.project ? 0 : c.tab;
        // Only the tab set of the node under test gets c.tab; the other kind goes back to its
        // first tab.
        ProjectTabs::rememberedTab = c.project ? c.tab : 0;
        Click(item);
        PropertyPage *page = Tabs()->Page(c.tab);
        ASSERT_EQ(Tabs()->Tabs()->currentIndex(), c.tab);
        // The page must not be active yet, because the case is about a click on a page that has
        // never had the focus.
        ASSERT_NE(frame->Tracker().ActivePage(), page) << "the outline holds the focus";

        // The answer is queued before the click because the click blocks in the colour dialog
        // until the timer answers it.
        if (c.colour)
            PickColourNext(Qt::red);
        ClickOn(page->Control(c.button));
        Settle();
        QWidget *text = page->Control(c.text);
        ClickOn(text);
        Settle();
        // Leaving the node commits the page: the click reached the node.
        Click(item == Root() ? Headline(0) : Root());
        // kept checks the node field, for example alignment 1 for the centre button or the colour
        // from MakeColor(255, 0, 0) for red.
        EXPECT_TRUE(c.kept(*this));
        EXPECT_TRUE(doc.IsModified());
    }
}

// Sizes inside 4..255 are stored as typed. The sizes 3, 2 and 256 give the range message exactly
// once and stay in the box unchanged.
TEST_F(UserEdits, FontSizeIsWhatWasTyped)
{
    struct Case {
        const char *typed;
        bool accepted;
    };
    const Case cases[] = {{"4", true}, {"7", true}, {"3", false}, {"2", false}, {"256", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        HeadlineTabs::rememberedTab = 2;
        Click(Root());
        // Going through the root reopens the headline page on tab 2 in every round, whatever the
        // previous case left.
        Click(Headline(0));
        PropertyPage *page = Tabs()->Page(2);
        auto *size = qobject_cast<QComboBox *>(page->Control(kFontSize));
        ASSERT_NE(size, nullptr);
        size->lineEdit()->setFocus();
        Settle();
        // Selecting all means the keystrokes replace the old size instead of being added to it.
        size->lineEdit()->selectAll();
        QTest::keyClicks(size->lineEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(size->currentText(), QString::fromLatin1(c.typed));
        // Clearing the prompts lets the count cover only the message raised by this leave.
        platform.prompts.clear();
        Click(Root());
        if (c.accepted) {
            EXPECT_TRUE(platform.prompts.empty());
            EXPECT_EQ(HeadlineNode().fontSize, std::atoi(c.typed));
        } else {
            ASSERT_EQ(platform.prompts.size(), 1u);
            EXPECT_EQ(platform.prompts[0].text, "Please enter an integer between 4 and 255.");
            EXPECT_EQ(size->currentText(), QString::fromLatin1(c.typed));
            // A valid size lets the page go on the next leave, so the next case starts from a
            // clean selection.
            size->lineEdit()->setText(QStringLiteral("11"));
            Click(Root());
        }
    }
}

// The Dynamic menu must replace the selected text with a token, hand the focus back to the text,
// and leave the caret after the token.
TEST_F(UserEdits, DynamicTextLeavesTheCaretAfterTheTokenInTheText)
{
    HeadlineTabs::rememberedTab = 0;
    Click(Headline(0));
    PropertyPage *page = Tabs()->Page(0);
    auto *text = qobject_cast<QPlainTextEdit *>(page->Control(kHeadlineText));
    text->setFocus();
    Settle();
    text->setPlainText(QStringLiteral("Now: here"));
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(5);
    // In "Now: here" the word "here" runs from position 5 to 9, so the token must replace exactly
    // that word.
    cursor.setPosition(9, QTextCursor::KeepAnchor); // "here"
    text->setTextCursor(cursor);

    // Clicking the button opens the menu in a nested loop, so this timer is queued beforehand. It
    // finds the GMT time/date action by its id written as a number and confirms it with Return.
    QTimer::singleShot(100, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction *gmt = menu->findChild<QAction *>(QString::number(kDynamicGmtTimeDate));
        ASSERT_NE(gmt, nullptr);
        menu->setActiveAction(gmt);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    ClickOn(page->Control(kHeadlineDynamic));
    Settle();

    const QString shown = text->toPlainText();
    ASSERT_TRUE(shown.startsWith(QStringLiteral("Now: "))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("here")));
    EXPECT_EQ(frame->focusWidget(), text);
    // The caret at the end of the text means the "!" typed next follows the token directly.
    EXPECT_EQ(text->textCursor().position(), shown.size());
    QTest::keyClicks(text, QStringLiteral("!"));
    EXPECT_EQ(text->toPlainText(), shown + QStringLiteral("!"));
}

TEST_F(UserEdits, DateTheFileLeftUnsetStaysUnsetUntilTheUserPicksOne)
{
    // The headline is set to use an expiry date while the date stays null. The modified flag is
    // then cleared so that any later change shows up.
    HeadlineNode().useExpiryDate = 1;
    HeadlineNode().expiryDate = OleDate{OleDate::Null, 0.0};
    HeadlineTabs::rememberedTab = 3;
    doc.SetModifiedFlag(false);
    Click(Headline(0));
    PropertyPage *page = Tabs()->Page(3);
    auto *expiry = qobject_cast<QDateEdit *>(page->Control(kConditionsExpiryDate));
    ASSERT_NE(expiry, nullptr);
    EXPECT_TRUE(expiry->isEnabled());
    // A null date shows as "(none)" while the control stays enabled.
    EXPECT_EQ(expiry->text(), QStringLiteral("(none)"));

    // Visited, entered and left: nothing changes.
    page->Control(kConditionsDays)->setFocus();
    Settle();
    Click(Root());
    EXPECT_EQ(HeadlineNode().expiryDate.status, OleDate::Null);
    EXPECT_FALSE(doc.IsModified());

    // An arrow from "no date" starts at today; that is the user's change, and it is kept.
    Click(Headline(0));
    expiry = qobject_cast<QDateEdit *>(Tabs()->Page(3)->Control(kConditionsExpiryDate));
    expiry->setFocus();
    Settle();
    // One step up from "no date" lands on today, which counts as the user's own change.
    expiry->stepBy(1);
    EXPECT_EQ(expiry->date(), QDate::currentDate());
    Click(Root());
    EXPECT_EQ(HeadlineNode().expiryDate.status, OleDate::Valid);
    // OleDate counts days from 30 December 1899, so the stored value is the number of days from
    // that date to today.
    EXPECT_DOUBLE_EQ(HeadlineNode().expiryDate.days,
                     QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    EXPECT_TRUE(doc.IsModified());
}

} // namespace
} // namespace tickora
