// The project's seven pages and the Input Details dialog driven through their controls: ranges,
// the rules that enable, show and hide, derived values, and what reaches the node and the page.
#include "workspace/framefixture.h"

#include "content/objectproject.h"
#include "core/pathutils.h"
#include "resources/ids/backgroundpageids.h"
#include "resources/ids/borderpageids.h"
#include "resources/ids/foregroundpageids.h"
#include "resources/ids/inputdetailsids.h"
#include "resources/ids/outputpageids.h"
#include "resources/ids/projectpageids.h"
#include "resources/ids/scrollpageids.h"
#include "resources/ids/stylepageids.h"
#include "resources/ids/windowids.h"
#include "resources/stringtable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace tickora {
namespace {

// The file is read in binary so that line ends stay as written; a file that cannot be opened
// yields an empty string.
std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// These values are the tab indices that OpenTab takes, in the order the project's view shows its
// seven pages. EveryControlAndPageHasItsHelp walks them from kProjectTab to kOutputTab.
enum Tab {
    kProjectTab,
    kStyleTab,
    kBackgroundTab,
    kForegroundTab,
    kBorderTab,
    kScrollTab,
    kOutputTab
};

class ProjectPages : public FrameFixture
{
protected:
    ObjectProject &Project() { return static_cast<ObjectProject &>(*Root()->GetNode()); }

    // Tests change the node before they show it, so the project starts out of view: a shown
    // page would write its own values back over such changes.
    void SetUp() override
    {
        FrameFixture::SetUp();
        Click(Headline(0));
    }

    // Clicking the project loads its pages from the node before the tab is chosen, so a test must
    // set node fields before calling Open, not after.
    PropertyPage *Open(int tab)
    {
        Click(Root());
        return OpenTab(tab);
    }

    // isHidden only reports an explicit hide, so a control on a tab that is not current still
    // counts as shown.
    static bool Shown(PropertyPage *page, int id) { return !page->Control(id)->isHidden(); }
};

TEST_F(ProjectPages, WidthIsRefusedOutsideTwoToAThousand)
{
    PropertyPage *page = Open(kProjectTab);
    struct Case {
        const char *typed;
        bool accepted;
        int width; // the node's width afterwards
    };
    // A refused entry leaves the width at 1000, the last one accepted; " 640 " shows that spaces
    // around a number are allowed.
    const Case cases[] = {
        {"2", true, 2},        {"1000", true, 1000},  {"1", false, 1000},
        {"1001", false, 1000}, {"wide", false, 1000}, {" 640 ", true, 640},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        platform.prompts.clear();
        Type(page, kProjectWidth, QString::fromLatin1(c.typed));
        // CommitPages returns whether every page accepted its values.
        EXPECT_EQ(app.CommitPages(), c.accepted);
        EXPECT_EQ(Project().width, c.width);
        if (c.accepted) {
            EXPECT_TRUE(platform.prompts.empty());
        } else {
            ASSERT_EQ(platform.prompts.size(), 1u);
            EXPECT_EQ(platform.prompts[0].text, "Please enter an integer between 2 and 1000.");
            // After a refusal the focus returns to the width control or to its inner line edit.
            EXPECT_TRUE(page->Control(kProjectWidth)->isAncestorOf(QApplication::focusWidget())
                        || page->Control(kProjectWidth)->hasFocus());
        }
    }
    // A refused commit keeps the project selected.
    Type(page, kProjectWidth, QStringLiteral("1"));
    Click(Headline(0));
    EXPECT_EQ(app.currentNode, Root()->GetNode());
    EXPECT_EQ(doc.Tree().Selected(), Root());
}

TEST_F(ProjectPages, EmptyIdentifierIsRefusedAndANewOneRenamesTheProject)
{
    PropertyPage *page = Open(kProjectTab);
    Type(page, kProjectIdentifier, QString());
    EXPECT_FALSE(app.CommitPages());
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text,
              "You must specifiy a valid Project Identifier for this project!");
    // The identifier keeps the blank project's "Tickora" and the document stays unmodified.
    EXPECT_EQ(Project().identifier, "Tickora");
    EXPECT_FALSE(doc.IsModified());

    // A range error is reported on its own, before the identifier.
    platform.prompts.clear();
    // 0 lies below the lower bound of 2 for the height.
    Type(page, kProjectHeight, QStringLiteral("0"));
    EXPECT_FALSE(app.CommitPages());
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text, "Please enter an integer between 2 and 1000.");

    // With both values corrected, the headline click commits. The name becomes "Project: "
    // followed by the identifier, and the outline label follows it.
    Type(page, kProjectHeight, QStringLiteral("90"));
    Type(page, kProjectIdentifier, QStringLiteral("Ticker"));
    Click(Headline(0));
    EXPECT_EQ(app.currentNode, Headline(0)->GetNode());
    EXPECT_EQ(Project().identifier, "Ticker");
    EXPECT_EQ(Project().height, 90);
    EXPECT_EQ(Project().name, "Project: Ticker");
    EXPECT_EQ(Root()->Label(), "Project: Ticker");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ProjectPages, CheckBoxesGovernTheHighlightColourAndTheRandomCount)
{
    // These are set before Open, so the page loads with Highlight off and Random on.
    Project().highlight = 0;
    Project().random = 1;
    PropertyPage *page = Open(kProjectTab);
    EXPECT_FALSE(Shown(page, kProjectHighlightColor));
    EXPECT_TRUE(Enabled(page, kProjectRandomCount));

    // Each Press toggles its check box: Highlight turns on and shows the colour well, while Random
    // turns off and disables the count.
    Press(page, kProjectHighlight);
    Press(page, kProjectRandom);
    EXPECT_TRUE(Shown(page, kProjectHighlightColor));
    EXPECT_FALSE(Enabled(page, kProjectRandomCount));

    // A refused value read before the check box is reported and does not stop the rule.
    Type(page, kProjectWidth, QStringLiteral("5000"));
    Press(page, kProjectHighlight);
    EXPECT_EQ(platform.prompts.size(), 1u);
    EXPECT_FALSE(Shown(page, kProjectHighlightColor));
    EXPECT_EQ(EditOf(page, kProjectWidth)->text(), QStringLiteral("5000"));
}

TEST_F(ProjectPages, StyleDecidesWhichTimingsApply)
{
    PropertyPage *page = Open(kStyleTab);
    struct Case {
        int style;
        bool blockSpacing, linePause, typedPause, fadeShown, scrollEnabled;
    };
    const Case cases[] = {
        {4, false, false, false, true, false}, // Fade Single
        {0, true, true, false, false, true},   // Smooth Scroll
        {2, true, false, false, true, false},  // Fade Page
        {3, true, true, true, false, false},   // Typed Page
        {5, false, true, true, false, false},  // Typed Single
        {7, true, true, false, false, true},   // Smooth Scroll Fade In
        {9, true, true, true, false, true},    // Typed Scroll Fade In
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        Choose(page, kStyleHeadlineStyle, c.style);
        EXPECT_EQ(Enabled(page, kStyleBlockSpacing), c.blockSpacing);
        EXPECT_EQ(Enabled(page, kStyleLinePause), c.linePause);
        EXPECT_EQ(Enabled(page, kStyleTypedPause), c.typedPause);
        EXPECT_EQ(Shown(page, kStyleFadeRate), c.fadeShown);
        EXPECT_EQ(Shown(page, kStyleFadeRateLabel), c.fadeShown);
        EXPECT_EQ(Shown(page, kStyleScrollRate), !c.fadeShown);
        EXPECT_EQ(Shown(page, kStyleScrollRateLabel), !c.fadeShown);
        // Fade styles show the fade rate, always enabled. Every other style shows the scroll rate,
        // enabled only where the table marks scrolling.
        if (c.fadeShown)
            EXPECT_TRUE(Enabled(page, kStyleFadeRate));
        else
            EXPECT_EQ(Enabled(page, kStyleScrollRate), c.scrollEnabled);
        // These three stay enabled for every style in the table.
        for (int always : {kStyleLineSpacing, kStyleBlockPause, kStylePagePause})
            EXPECT_TRUE(Enabled(page, always)) << always;
    }

    // Hidden and disabled timings keep their values and are written back.
    Choose(page, kStyleHeadlineStyle, 2);
    Type(page, kStyleFadeRate, QStringLiteral("4000"));
    Choose(page, kStyleHeadlineStyle, 4);
    Type(page, kStyleBlockSpacing, QStringLiteral("35"));
    ASSERT_TRUE(app.CommitPages());
    EXPECT_EQ(Project().displayStyle, 4);
    EXPECT_EQ(Project().fadeRate, 4000);
    EXPECT_EQ(Project().blockSpacing, 35);
    // The scroll rate, never touched, is written back unchanged.
    EXPECT_EQ(Project().scrollRate, 20);
}

TEST_F(ProjectPages, ImageStyleRuleOnBothImagePages)
{
    struct Case {
        int tab, tile, scale, normal;
        std::vector<int> placement; // alignment buttons and offsets
    };
    const Case cases[] = {
        {kBackgroundTab,
         kBackgroundTile,
         kBackgroundScale,
         kBackgroundCenter,
         {kBackgroundAlignXLeft, kBackgroundAlignXRight, kBackgroundAlignYTop,
          kBackgroundAlignYBottom, kBackgroundOffsetX, kBackgroundOffsetY}},
        {kForegroundTab,
         kForegroundTile,
         kForegroundScale,
         kForegroundCenter,
         {kForegroundAlignXLeft, kForegroundAlignXRight, kForegroundAlignYTop,
          kForegroundAlignYBottom, kForegroundOffsetX, kForegroundOffsetY}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        PropertyPage *page = Open(c.tab);
        // Tile, Scale and Normal are pressed in turn, and the six placement controls are enabled
        // only while Normal is chosen.
        for (int style : {c.tile, c.scale, c.normal}) {
            Press(page, style);
            for (int id : c.placement)
                EXPECT_EQ(Enabled(page, id), style == c.normal) << style << " " << id;
        }
        // Each page is left on Scale, which the commit stores as 2 for both styles.
        Press(page, c.scale);
    }
    ASSERT_TRUE(app.CommitPages());
    EXPECT_EQ(Project().bgStyle, 2);
    EXPECT_EQ(Project().fgStyle, 2);

    // Loading runs the rule as well.
    Click(Headline(0));
    PropertyPage *page = Open(kForegroundTab);
    EXPECT_FALSE(Enabled(page, kForegroundOffsetX));
}

TEST_F(ProjectPages, OffsetsAcceptAnyIntegerWhileTheArrowsStopAtAHundred)
{
    // The offsets have no range, so -500 and 2500 commit without a prompt.
    PropertyPage *background = Open(kBackgroundTab);
    Type(background, kBackgroundOffsetX, QStringLiteral("-500"));
    PropertyPage *foreground = OpenTab(kForegroundTab);
    Type(foreground, kForegroundOffsetY, QStringLiteral("2500"));
    ASSERT_TRUE(app.CommitPages());
    EXPECT_TRUE(platform.prompts.empty());
    EXPECT_EQ(Project().bgOffsetX, -500);
    EXPECT_EQ(Project().fgOffsetY, 2500);

    auto *spin = qobject_cast<QAbstractSpinBox *>(foreground->Control(kForegroundOffsetX));
    ASSERT_NE(spin, nullptr);
    Type(foreground, kForegroundOffsetX, QStringLiteral("99"));
    // Two steps up from 99 stop at 100, the arrows' upper limit, even though typing may go
    // further.
    spin->stepUp();
    spin->stepUp();
    EXPECT_EQ(EditOf(foreground, kForegroundOffsetX)->text(), QStringLiteral("100"));

    // Words and numbers no 32-bit field holds are refused.
    for (const char *typed : {"left", "3000000000", "-2147483649"}) {
        SCOPED_TRACE(typed);
        platform.prompts.clear();
        Type(foreground, kForegroundOffsetX, QString::fromLatin1(typed));
        EXPECT_FALSE(app.CommitPages());
        ASSERT_EQ(platform.prompts.size(), 1u);
        EXPECT_EQ(platform.prompts[0].text, "Please enter an integer.");
    }
    // INT32_MIN itself fits and is accepted.
    Type(foreground, kForegroundOffsetX, QStringLiteral("-2147483648"));
    ASSERT_TRUE(app.CommitPages());
    EXPECT_EQ(Project().fgOffsetX, INT32_MIN);
}

TEST_F(ProjectPages, ImageChooserStartsInTheProgramFolderAndTakesTheChosenFile)
{
    SetProgramFolder("/opt/tickora/");
    Project().bgImage = "images/sky.gif";
    PropertyPage *page = Open(kBackgroundTab);

    // The first file request is cancelled, and the edit keeps the name it had.
    platform.fileAnswers.push_back(std::nullopt);
    Press(page, kBackgroundSelect);
    EXPECT_EQ(EditOf(page, kBackgroundImage)->text(), QStringLiteral("images/sky.gif"));

    platform.fileAnswers.push_back(std::string("/home/user/pictures/sun.jpg"));
    Press(page, kBackgroundSelect);
    // The folder is reset as soon as the requests are made, so a failing ASSERT below cannot leave
    // it set.
    SetProgramFolder({});
    ASSERT_EQ(platform.fileRequests.size(), 2u);
    EXPECT_EQ(platform.fileRequests[1].filter,
              "Image Files (*.jpg,*.gif)|*.jpg;*.jpeg;*.gif|All Files (*.*)|*.*||");
    ASSERT_EQ(platform.fileInitialPaths.size(), 2u);
    // The chooser starts at the program folder joined to the relative name: "/opt/tickora/" plus
    // "images/sky.gif".
    EXPECT_EQ(platform.fileInitialPaths[1], "/opt/tickora/images/sky.gif");
    EXPECT_EQ(EditOf(page, kBackgroundImage)->text(),
              QStringLiteral("/home/user/pictures/sun.jpg"));
    // The absolute path that was chosen is stored as it is, not made relative to the program
    // folder.
    ASSERT_TRUE(app.CommitPages());
    EXPECT_EQ(Project().bgImage, "/home/user/pictures/sun.jpg");
}

TEST_F(ProjectPages, AutomaticBorderColoursComeFromTheStoredBackground)
{
    Project().bgColor = MakeColor(100, 150, 240);
    Project().borderAuto = 0;
    Project().borderTopColor = MakeColor(1, 2, 3);
    PropertyPage *page = Open(kBorderTab);
    for (int id : {kBorderTopColor, kBorderMidColor, kBorderBotColor, kBorderTopLabel,
                   kBorderMidLabel, kBorderBotLabel})
        EXPECT_TRUE(Shown(page, id)) << id;

    // Turning Automatic on hides all three colour wells and their labels.
    Press(page, kBorderAutomatic);
    for (int id : {kBorderTopColor, kBorderMidColor, kBorderBotColor, kBorderTopLabel,
                   kBorderMidLabel, kBorderBotLabel})
        EXPECT_FALSE(Shown(page, id)) << id;
    ASSERT_TRUE(app.CommitPages());
    EXPECT_EQ(Project().borderAuto, 1);
    // For this background the commit writes white on top, the background itself in the middle and
    // 0, 0, 40 at the bottom, replacing the manual top colour 1, 2, 3.
    EXPECT_EQ(Project().borderTopColor, MakeColor(255, 255, 255));
    EXPECT_EQ(Project().borderMidColor, MakeColor(100, 150, 240));
    EXPECT_EQ(Project().borderBotColor, MakeColor(0, 0, 40));

    // A second press turns Automatic off again and brings the wells back.
    Press(page, kBorderAutomatic);
    EXPECT_TRUE(Shown(page, kBorderMidColor));

    // With a refused size before it, the click still hides the wells, and what the user typed
    // after the refused value is not reset.
    Type(page, kBorderSize, QStringLiteral("99"));
    Type(page, kBorderFrameSize, QStringLiteral("7"));
    Press(page, kBorderAutomatic);
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text, "Please enter an integer between 0 and 20.");
    EXPECT_FALSE(Shown(page, kBorderMidColor));
    EXPECT_EQ(EditOf(page, kBorderSize)->text(), QStringLiteral("99"));
    EXPECT_EQ(EditOf(page, kBorderFrameSize)->text(), QStringLiteral("7"));
}

TEST_F(ProjectPages, LookingAtAProjectWithAutomaticBorderLeavesItUnmodified)
{
    // A project as saved before its border page was ever shown: automatic colours on a
    // background of its own, the stored border colours still the defaults.
    const std::vector<int> visits[] = {{kProjectTab}, {kStyleTab, kBorderTab}, {kBorderTab}};
    // Each visit sequence starts from the same project: automatic colours over a dark blue
    // background, while the stored colours are not the ones derived from it.
    for (const std::vector<int> &tabs : visits) {
        Project().bgColor = MakeColor(0, 0, 127);
        Project().borderAuto = 1;
        Project().borderTopColor = MakeColor(255, 255, 255);
        Project().borderMidColor = MakeColor(0x88, 0xBD, 0x88);
        Project().borderBotColor = MakeColor(0, 0, 0);
        // The flag is cleared after the fields are set, so only the pages could set it again.
        doc.SetModifiedFlag(false);
        Click(Root());
        for (int tab : tabs)
            OpenTab(tab);
        Click(Headline(0));
        ASSERT_TRUE(app.CommitPages());
        EXPECT_FALSE(doc.IsModified()) << tabs.back();
        // The stored middle colour is not replaced by the background's derived colour just by
        // looking.
        EXPECT_EQ(Project().borderMidColor, MakeColor(0x88, 0xBD, 0x88)) << tabs.back();
    }
}

TEST_F(ProjectPages, ScrollButtonsFollowTheStoredStyleAndPosition)
{
    struct Case {
        int style;
        bool checkable;
    };
    // In this list only styles 0, 6 and 9 allow scroll buttons. For the others the box loads
    // disabled and unchecked despite the stored 1, and the commit writes 0.
    const Case cases[] = {{0, true},  {2, false}, {3, false}, {4, false},
                          {5, false}, {6, true},  {9, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        // Leaving the project first makes the Open below reload it from the changed node.
        Click(Headline(0));
        Project().displayStyle = c.style;
        Project().showScrollButtons = 1;
        Project().scrollPosition = 6;
        PropertyPage *page = Open(kScrollTab);
        auto *show = qobject_cast<QAbstractButton *>(page->Control(kScrollShow));
        EXPECT_EQ(show->isEnabled(), c.checkable);
        EXPECT_EQ(show->isChecked(), c.checkable);
        for (int id :
             {kScrollSize, kScrollPosition, kScrollUpX, kScrollUpY, kScrollDownX, kScrollDownY})
            EXPECT_EQ(Enabled(page, id), c.checkable) << id;
        EXPECT_EQ(Shown(page, kScrollColor), c.checkable);
        ASSERT_TRUE(app.CommitPages());
        EXPECT_EQ(Project().showScrollButtons, c.checkable ? 1 : 0);
    }

    // With a scrolling style, the coordinates are for "Other..." only.
    PropertyPage *page = OpenTab(kScrollTab);
    // Position 5 disables the four coordinates, which only position 6 ("Other...") enables, while
    // the size stays enabled.
    Choose(page, kScrollPosition, 5);
    for (int id : {kScrollUpX, kScrollUpY, kScrollDownX, kScrollDownY})
        EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_TRUE(Enabled(page, kScrollSize));
    Choose(page, kScrollPosition, 6);
    EXPECT_TRUE(Enabled(page, kScrollDownX));
    // Unchecking Show disables the size, the position and the coordinates, and hides the colour.
    Press(page, kScrollShow);
    for (int id : {kScrollSize, kScrollPosition, kScrollDownX})
        EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_FALSE(Shown(page, kScrollColor));
}

TEST_F(ProjectPages, InputDetailsRoundTripThroughTheOutputPage)
{
    PropertyPage *page = Open(kOutputTab);
    // Details stays disabled until Read from file is checked.
    EXPECT_FALSE(Enabled(page, kOutputDetails));
    Press(page, kOutputReadFile);
    EXPECT_TRUE(Enabled(page, kOutputDetails));

    // Cancel drops what was typed.
    OnNextDialog([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QString::number(kInputDetailsFile))
            ->setText(QStringLiteral("x.txt"));
        dialog->reject();
    });
    Press(page, kOutputDetails);
    EXPECT_GT(dialogsSeen, 0);

    // A negative interval is refused and the dialog stays open; OK then takes both values.
    dialogsSeen = 0;
    OnNextDialog([this](QDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Input Details"));
        EXPECT_EQ(frame->StatusText(), "Input Details");
        auto *file = dialog->findChild<QLineEdit *>(QString::number(kInputDetailsFile));
        auto *interval = dialog->findChild<QWidget *>(QString::number(kInputDetailsInterval))
                             ->findChild<QLineEdit *>();
        EXPECT_EQ(file->text(), QStringLiteral("headline.txt"));
        // The dialog opens with the node's stored name and interval.
        EXPECT_EQ(interval->text(), QStringLiteral("300"));
        file->setText(QStringLiteral("news.txt"));
        interval->setText(QStringLiteral("-1"));
        // Pressing OK with -1 shows one prompt and leaves the dialog open.
        dialog->findChild<QAbstractButton *>(QString::number(kButtonOk))->click();
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(platform.prompts.size(), 1u);
        EXPECT_EQ(platform.prompts[0].text, "Please enter a positive integer.");
        interval->setText(QStringLiteral("60"));
        dialog->findChild<QAbstractButton *>(QString::number(kButtonOk))->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    Press(page, kOutputDetails);
    EXPECT_GT(dialogsSeen, 0);
    EXPECT_EQ(Project().inputFile, "headline.txt"); // only the commit writes

    // The headline click commits the output page, which carries both dialog values and the checked
    // box into the node.
    Click(Headline(0));
    EXPECT_EQ(Project().readFromFile, 1);
    EXPECT_EQ(Project().inputFile, "news.txt");
    EXPECT_EQ(Project().reloadInterval, 60);
}

TEST_F(ProjectPages, GenerateWritesTheInputFileAndKeepsTheDialogOpen)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / "tickora_pages_input.txt").string();
    std::remove(path.c_str());
    Project().readFromFile = 1;
    PropertyPage *page = Open(kOutputTab);
    // A value the page would refuse does not stop the file, which holds the project's values.
    Type(page, kOutputRefresh, QStringLiteral("5000"));

    // The handler captures path and platform by reference, so it can queue the answer for the save
    // dialog that Generate opens.
    OnNextDialog([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QString::number(kInputDetailsFile))
            ->setText(QStringLiteral("feed.dat"));
        platform.fileAnswers.push_back(path);
        dialog->findChild<QAbstractButton *>(QString::number(kInputDetailsGenerate))->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    Press(page, kOutputDetails);
    ASSERT_GT(dialogsSeen, 0);

    ASSERT_EQ(platform.fileInitialPaths.size(), 1u);
    // The save dialog starts at the name typed into the dialog, not at the stored one.
    EXPECT_EQ(platform.fileInitialPaths[0], "feed.dat");
    EXPECT_EQ(platform.fileRequests[0].defaultExtension, "txt");
    const std::string written = ReadFile(path);
    // rfind with a start of 0 returns 0 only when the text begins with "Script0=+".
    EXPECT_EQ(written.rfind("Script0=+", 0), 0u) << written;
    EXPECT_TRUE(platform.prompts.empty());
    std::string again = path + ".again";
    // Saving from the document gives the same bytes, so Generate writes the project's values and
    // not the page's refused 5000.
    ASSERT_TRUE(doc.SaveInputFile(again, false));
    EXPECT_EQ(written, ReadFile(again));
    // The dialog was cancelled: the name stays.
    EXPECT_EQ(Project().inputFile, "headline.txt");
    std::remove(path.c_str());
    std::remove(again.c_str());
}

TEST_F(ProjectPages, GeneratedPageFollowsAnEdit)
{
    const std::string before = doc.WritePage(0);
    PropertyPage *page = Open(kProjectTab);
    Type(page, kProjectWidth, QStringLiteral("400"));
    Type(page, kProjectHMargin, QStringLiteral("10"));
    ASSERT_TRUE(app.CommitPages());
    const std::string after = doc.WritePage(0);
    // Before the edit the page holds WIDTH=250 and no hMargin; after the commit it holds WIDTH=400
    // and an hMargin entry.
    EXPECT_NE(before.find("WIDTH=250"), std::string::npos);
    EXPECT_NE(after.find("WIDTH=400"), std::string::npos);
    EXPECT_EQ(before.find("hMargin"), std::string::npos);
    EXPECT_NE(after.find("hMargin"), std::string::npos);
}

TEST_F(ProjectPages, EveryControlAndPageHasItsHelp)
{
    Open(kProjectTab);
    for (int tab = kProjectTab; tab <= kOutputTab; ++tab) {
        PropertyPage *page = OpenTab(tab);
        EXPECT_FALSE(LoadHelpString(page->PageId()).topic.empty()) << page->PageId();
        int controls = 0;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            bool numbered = false;
            // Controls whose object name is a number carry their control id in it, and each one
            // other than a label needs a description, a title and a topic.
            const int id = w->objectName().toInt(&numbered);
            if (!numbered || qobject_cast<QLabel *>(w))
                continue;
            ++controls;
            const HelpString help = LoadHelpString(id);
            EXPECT_FALSE(help.description.empty() || help.title.empty() || help.topic.empty())
                << id;
        }
        // A count above zero proves that the page's controls were found at all.
        EXPECT_GT(controls, 0) << tab;
    }
}

TEST_F(ProjectPages, UntouchedPagesLeaveTheProjectUnmodified)
{
    struct Case {
        const char *what;
        std::function<void(ObjectProject &)> set;
        std::function<bool(const ObjectProject &)> kept;
    };
    // Each case sets the node directly, clears the modified flag, opens all seven tabs and leaves.
    // There must be no prompt, the document must stay unmodified and the value must be kept.
    const Case cases[] = {
        {"image name that is not UTF-8",
         [](ObjectProject &p) { p.bgImage = std::string("caf\xE9.gif"); },
         [](const ObjectProject &p) { return p.bgImage == std::string("caf\xE9.gif"); }},
        {"scrolling style", [](ObjectProject &p) { p.displayStyle = 6; },
         [](const ObjectProject &p) { return p.displayStyle == 6; }},
        // Values a damaged or foreign file may hold, which no entry or button stands for.
        {"unknown style", [](ObjectProject &p) { p.displayStyle = 12; },
         [](const ObjectProject &p) { return p.displayStyle == 12; }},
        {"unknown alignment and border",
         [](ObjectProject &p) {
             p.fgAlignY = 7;
             p.borderStyle = -3;
         },
         [](const ObjectProject &p) { return p.fgAlignY == 7 && p.borderStyle == -3; }},
        {"unknown position", [](ObjectProject &p) { p.scrollPosition = 40; },
         [](const ObjectProject &p) { return p.scrollPosition == 40; }},
        // Out of range where the page lets nobody correct them: they must not lock the user on
        // the project.
        {"out of range in disabled or hidden boxes",
         [](ObjectProject &p) {
             // Style 3 turns the scroll buttons off and hides the fade rate, so these out-of-range
             // values sit only in boxes the user cannot edit.
             p.displayStyle = 3;
             p.scrollSize = 1;
             p.scrollUpX = 5000;
             p.randomCount = 0;
             p.fadeRate = -5;
         },
         [](const ObjectProject &p) {
             return p.scrollSize == 1 && p.scrollUpX == 5000 && p.randomCount == 0
                 && p.fadeRate == -5;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Click(Headline(0));
        c.set(Project());
        doc.SetModifiedFlag(false);
        Open(kProjectTab);
        for (int tab = kProjectTab; tab <= kOutputTab; ++tab)
            OpenTab(tab);
        Click(Headline(0));
        EXPECT_EQ(app.currentNode, Headline(0)->GetNode());
        EXPECT_TRUE(platform.prompts.empty());
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(c.kept(Project()));
    }

    // Once the user can reach such a box, its value is checked like any other.
    Project().randomCount = 0;
    PropertyPage *page = Open(kProjectTab);
    Press(page, kProjectRandom);
    EXPECT_FALSE(app.CommitPages());
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text, "Please enter an integer between 1 and 1000.");
}

} // namespace
} // namespace tickora
