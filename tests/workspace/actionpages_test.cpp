// The nine action pages on a project whose OnStart event holds one action of each kind: what a
// change reaches (the node and its statement), what an untouched page leaves alone, the ranges,
// the enabling rules, the Dynamic menu, the audio page's file chooser and tester, and the help.
#include "framefixture.h"

#include "content/assignaction.h"
#include "content/audioaction.h"
#include "content/outputaction.h"
#include "content/scriptaction.h"
#include "content/timeraction.h"
#include "core/pathutils.h"
#include "publish/aufile.h"
#include "resources/ids/assignpageids.h"
#include "resources/ids/audiopageids.h"
#include "resources/ids/cursorpageids.h"
#include "resources/ids/internetpageids.h"
#include "resources/ids/messageids.h"
#include "resources/ids/outputactionpageids.h"
#include "resources/ids/pausepageids.h"
#include "resources/ids/readpageids.h"
#include "resources/ids/scriptpageids.h"
#include "resources/ids/timerpageids.h"
#include "resources/ids/windowids.h"
#include "resources/stringtable.h"
#include "support/sampleprojects.h"
#include "workspace/pages/actions/audioactionpage.h"
#include "workspace/pages/actions/audiotester.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>

namespace tickora {
namespace {

// The order BuildSampleProject gives OnStart's actions.
enum Row { kAssign, kScript, kTimer, kRead, kPause, kInternet, kOutput, kCursor, kAudio };

// Runs on the sample project. It finds OnStart under the item labelled Events, reaches each action
// by its Row, and shows that action's page by selecting it in the outline, as a user would.
class ActionPages : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Built after the frame is set up, so the frame shows the sample project rather than a
        // blank one.
        BuildSampleProject(doc);
        Settle();
        // Matched by label, and only among the children of the Events item.
        for (TreeItem *item = Root()->FirstChild(); item; item = item->NextSibling()) {
            if (item->Label() == "Events")
                for (TreeItem *event = item->FirstChild(); event; event = event->NextSibling())
                    if (event->Label() == "OnStart")
                        onStart = event;
        }
        ASSERT_NE(onStart, nullptr);
        // Nine children, one per action kind in Row's order; the unchecked casts in ActionAs rely
        // on that order.
        ASSERT_EQ(onStart->ChildCount(), 9);
    }

    Node &Action(int row) { return *onStart->Child(row)->GetNode(); }
    // static_cast is unchecked, so it is right only when the type matches the kind at that row.
    template<class T> T &ActionAs(int row) { return static_cast<T &>(Action(row)); }

    // Selecting the action makes the property pane show its page. qobject_cast returns null if the
    // current view is not a PropertyPage, and that is recorded as a failure naming the row.
    PropertyPage *Page(int row)
    {
        Select(onStart->Child(row));
        auto *page = qobject_cast<PropertyPage *>(frame->Properties()->CurrentView());
        EXPECT_NE(page, nullptr) << row;
        return page;
    }

    // Leaves the page as a user does, by selecting another node; false if the page refused.
    bool Leave()
    {
        Select(Root());
        // A page that refuses to be left keeps the selection where it was, so the selected item
        // tells whether leaving went through.
        return doc.Tree().Selected() == Root();
    }

    // The statement the action writes into the script, here with empty arguments.
    std::string Statement(int row) { return Action(row).GetScript({}, {}, false); }

    TreeItem *onStart = nullptr;
};

// For each kind, the page shown has that kind's id and node. An edit made through its controls
// marks the document modified once the page is left, and it changes the action's statement to
// match.
TEST_F(ActionPages, EachKindShowsItsPageAndWritesAChangeBack)
{
    struct Case {
        Row row;
        int pageId;
        std::function<void(PropertyPage *)> edit;
        std::string statement;
    };
    const Case cases[] = {
        {kAssign, kAssignPage, [](PropertyPage *p) { Choose(p, kAssignOperation, 2); },
         "Set x=(Sub x 1); "},
        {kScript, kScriptPage,
         [](PropertyPage *p) {
             // The text is typed with a bare newline. The node stores CRLF, as checked after the
             // loop, and the statement shows the break as two spaces.
             Choose(p, kScriptType, 2);
             qobject_cast<QPlainTextEdit *>(p->Control(kScriptText))
                 ->setPlainText(QStringLiteral("Pause 1;\nPause 2;"));
         },
         "Pause 1;  Pause 2;"},
        {kTimer, kTimerPage,
         [](PropertyPage *p) {
             // List index 8 is timer number 9, as the statement "Timer 9 10000" and the field
             // check after the loop show.
             Choose(p, kTimerNumber, 8);
             Type(p, kTimerDuration, QStringLiteral("10000"));
         },
         "Timer 9 10000; "},
        {kRead, kReadPage, [](PropertyPage *p) { Press(p, kReadReset); }, "Read 'more.txt' True; "},
        {kPause, kPausePage, [](PropertyPage *p) { Type(p, kPauseDuration, QStringLiteral("0")); },
         ""},
        {kInternet, kInternetPage,
         [](PropertyPage *p) {
             // Any frame name, not only the offered ones.
             qobject_cast<QComboBox *>(p->Control(kInternetTarget))
                 ->setEditText(QStringLiteral("news"));
             // The quotes in the URL are escaped with a backslash in the statement.
             Type(p, kInternetUrl, QStringLiteral("http://x/'q'"));
         },
         "Internet 'http://x/\\'q\\'' 'news'; "},
        {kOutput, kOutputActionPage,
         [](PropertyPage *p) {
             // After this press the statement's destination reads 0, where the sample had 1.
             Press(p, kOutputActionStatus);
             Type(p, kOutputActionText, QStringLiteral("Hi"));
         },
         "Output 0 'Hi'; "},
        {kCursor, kCursorPage, [](PropertyPage *p) { Choose(p, kCursorList, 13); }, "Cursor 13; "},
        {kAudio, kAudioPage,
         [](PropertyPage *p) {
             // With Stop chosen, the statement begins "Audio Stop" and carries the typed URL.
             Press(p, kAudioStop);
             Type(p, kAudioFile, QStringLiteral("http://host/a.au"));
         },
         "Audio Stop 'http://host/a.au'; "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pageId);
        // Cleared before each case, so a modified flag can only come from this page's edit.
        doc.SetModifiedFlag(false);
        PropertyPage *page = Page(c.row);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageId(), c.pageId);
        EXPECT_EQ(page->GetNode(), &Action(c.row));
        c.edit(page);
        // The edit reaches the node only when the page is left, so the statement is checked after
        // this point.
        ASSERT_TRUE(Leave());
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(Statement(c.row), c.statement);
    }
    EXPECT_EQ(ActionAs<TimerAction>(kTimer).timerNumber, 9);
    EXPECT_EQ(ActionAs<ScriptAction>(kScript).script, "Pause 1;\r\nPause 2;");
}

// Showing and then leaving each page without touching a control must not set the modified flag,
// and must not rewrite values that no control could hold.
TEST_F(ActionPages, UntouchedPagesLeaveTheProjectUnmodified)
{
    // Values of a foreign or damaged file that no entry stands for stay as they are.
    ActionAs<TimerAction>(kTimer).timerNumber = 12;
    ActionAs<OutputAction>(kOutput).destination = 5;
    ActionAs<AudioAction>(kAudio).file = std::string("caf\xE9.au");
    ActionAs<ScriptAction>(kScript).script = "a\nb\r\nc";
    // The sample project's own pages are left first; only the action pages are looked at.
    Page(kCursor);
    // The flag is cleared for each row, so a failure names the page that changed something.
    for (int row = kAssign; row <= kAudio; ++row) {
        SCOPED_TRACE(row);
        doc.SetModifiedFlag(false);
        Page(row);
        ASSERT_TRUE(Leave());
        EXPECT_FALSE(doc.IsModified());
    }
    EXPECT_EQ(ActionAs<TimerAction>(kTimer).timerNumber, 12);
    EXPECT_EQ(ActionAs<OutputAction>(kOutput).destination, 5);
    EXPECT_EQ(ActionAs<AudioAction>(kAudio).file, std::string("caf\xE9.au"));
    EXPECT_EQ(ActionAs<ScriptAction>(kScript).script, "a\nb\r\nc");
}

// The timer and pause durations accept 0 to 10000. Both 10001 and -1 are refused with one message
// and the selection stays put; 10000 is accepted.
TEST_F(ActionPages, DurationsOutOfRangeAreRefusedWithFocusOnTheBox)
{
    for (auto [row, id] : {std::pair{kTimer, kTimerDuration}, std::pair{kPause, kPauseDuration}}) {
        SCOPED_TRACE(id);
        // Cleared so that the single prompt expected below is this page's refusal.
        platform.prompts.clear();
        PropertyPage *page = Page(row);
        Type(page, id, QStringLiteral("10001"));
        EXPECT_FALSE(Leave());
        ASSERT_EQ(platform.prompts.size(), 1u);
        EXPECT_EQ(platform.prompts[0].text, "Please enter an integer between 0 and 10000.");
        // Either the control or its line edit may hold the focus, so both are accepted.
        EXPECT_TRUE(EditOf(page, id)->hasFocus() || page->Control(id)->hasFocus());
        Type(page, id, QStringLiteral("-1"));
        EXPECT_FALSE(Leave());
        Type(page, id, QStringLiteral("10000"));
        EXPECT_TRUE(Leave());
    }
}

TEST_F(ActionPages, SecondOperandAndIdentifierFollowTheirChoice)
{
    PropertyPage *assign = Page(kAssign);
    EXPECT_TRUE(Enabled(assign, kAssignOperand2)); // the sample adds
    Type(assign, kAssignVariable, QStringLiteral("typed"));
    // Index 0 is Set, as the statement "Set typed=x" below shows; the sample's operation 1 used
    // the second operand "1".
    Choose(assign, kAssignOperation, 0);
    EXPECT_FALSE(Enabled(assign, kAssignOperand2));
    EXPECT_FALSE(assign->LabelFor(kAssignOperand2)->isEnabled());
    // The rule did not throw away the typed name.
    EXPECT_EQ(EditOf(assign, kAssignVariable)->text(), QStringLiteral("typed"));
    ASSERT_TRUE(Leave());
    // Set keeps the second operand's text, which is still stored.
    EXPECT_EQ(ActionAs<AssignAction>(kAssign).operand2, "1");
    // Set writes only the first operand: variable typed, operand x. The stored second operand "1"
    // is not written.
    EXPECT_EQ(Statement(kAssign), "Set typed=x; ");

    // The variable list offers the names the project's Assign actions set.
    assign = Page(kAssign);
    auto *variables = qobject_cast<QComboBox *>(assign->Control(kAssignVariable));
    EXPECT_NE(variables->findText(QStringLiteral("typed")), -1);
    auto *operand = qobject_cast<QComboBox *>(assign->Control(kAssignOperand1));
    // Two entries, the second being mouseY.
    ASSERT_EQ(operand->count(), 2);
    EXPECT_EQ(operand->itemText(1), QStringLiteral("mouseY"));

    PropertyPage *script = Page(kScript);
    EXPECT_FALSE(Enabled(script, kScriptIdentifier)); // JavaScript
    Choose(script, kScriptType, 0);
    EXPECT_TRUE(Enabled(script, kScriptIdentifier));
    Type(script, kScriptIdentifier, QStringLiteral("Other"));
    ASSERT_TRUE(Leave());
    // Type 0 writes ZeltaScript with the identifier quoted; the script's CRLF appears as two
    // spaces between the two calls.
    EXPECT_EQ(Statement(kScript), "Script ZeltaScript 'Other' {alert('hi');  foo();}; ");
}

TEST_F(ActionPages, ListsShowTheirEntries)
{
    // Set before the page is shown, so the list opens on it: number 1 shows as "1".
    ActionAs<TimerAction>(kTimer).timerNumber = 1;
    auto *timer = qobject_cast<QComboBox *>(Page(kTimer)->Control(kTimerNumber));
    EXPECT_EQ(timer->currentText(), QStringLiteral("1"));
    EXPECT_EQ(timer->count(), 9);

    auto *cursor = qobject_cast<QComboBox *>(Page(kCursor)->Control(kCursorList));
    ASSERT_EQ(cursor->count(), 14);
    // The sample's cursor value 12 shows as Hand.
    EXPECT_EQ(cursor->currentText(), QStringLiteral("Hand"));
    EXPECT_EQ(cursor->itemText(4), QStringLiteral("South West Resize"));

    auto *target = qobject_cast<QComboBox *>(Page(kInternet)->Control(kInternetTarget));
    ASSERT_EQ(target->count(), 4);
    EXPECT_EQ(target->itemText(0), QStringLiteral("_blank")); // sorted
    // Editable, so a frame name outside the four offered can be typed, as the first test does.
    EXPECT_TRUE(target->isEditable());

    auto *types = qobject_cast<QComboBox *>(Page(kScript)->Control(kScriptType));
    EXPECT_EQ(types->itemText(2), QStringLiteral("Internal ZeltaScript"));
}

// An entry from the Dynamic menu is inserted at the caret, and one undo removes it.
TEST_F(ActionPages, DynamicMenuInsertsAtTheCaretAsOneUndoableEdit)
{
    PropertyPage *page = Page(kOutput);
    QLineEdit *text = EditOf(page, kOutputActionText);
    // As a user would: the box takes the focus (entering the page) before anything is typed.
    text->setFocus();
    QCoreApplication::processEvents();
    text->setText(QStringLiteral("ab"));
    // The caret at 1 sits between a and b, so the result must still start with a and end with b.
    text->setCursorPosition(1);
    auto *button = qobject_cast<QToolButton *>(page->Control(kOutputActionDynamic));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(button->menu()->objectName(), QString::number(kDynamicTextMenu));
    // Only the first entry is triggered; the test checks where the text lands, not what it is.
    QAction *first = button->menu()->actions().front();
    first->trigger();
    const QString inserted = text->text();
    EXPECT_TRUE(inserted.startsWith(QLatin1Char('a')) && inserted.endsWith(QLatin1Char('b')));
    EXPECT_GT(inserted.size(), 2);
    // A single undo restores "ab", so the insertion was one edit. Redo brings it back before the
    // page is left and the text is stored.
    text->undo();
    EXPECT_EQ(text->text(), QStringLiteral("ab"));
    text->redo();
    ASSERT_TRUE(Leave());
    EXPECT_EQ(ActionAs<OutputAction>(kOutput).text, inserted.toStdString());
}

// Plays without a sound device: the output "plays" until stopped or told it has finished.
class SilentTester : public AudioTester
{
public:
    bool Playing() const override { return playing; }
    int starts = 0;

protected:
    // Counts each start and always succeeds without touching the name.
    bool StartOutput(std::string &) override
    {
        ++starts;
        playing = true;
        return true;
    }
    void StopOutput() override { playing = false; }

private:
    bool playing = false;
};

// Adds a temporary folder for audio files to the action-page fixture, removed after the base
// teardown.
class AudioPage : public ActionPages
{
protected:
    void SetUp() override
    {
        ActionPages::SetUp();
        char pattern[] = "/tmp/tickora-audiopage-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        ActionPages::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::string WriteFile(const std::string &name, const std::string &bytes)
    {
        std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A Sun audio file of eight µ-law samples.
    std::string GoodAu()
    {
        // The length 32 is given because the literal contains zero bytes, at which a string built
        // from the pointer alone would stop.
        return WriteFile("good.au",
                         std::string(".snd\0\0\0\x18\0\0\0\x08\0\0\0\x01\0\0\x1f\x40"
                                     "\0\0\0\x01"
                                     "\xff\x80\x00\x7f\x10\x20\x30\x40",
                                     32));
    }
    // Null when the page shown is not an AudioActionPage.
    AudioActionPage *Audio() { return qobject_cast<AudioActionPage *>(Page(kAudio)); }
    // Compares 16-pixel renderings of the button's icon and of the resource, because two QIcons
    // cannot be compared directly.
    bool IconIs(PropertyPage *page, int id, const char *resource)
    {
        auto *b = qobject_cast<QAbstractButton *>(page->Control(id));
        return b->icon().pixmap(16).toImage()
            == QIcon(QString::fromLatin1(resource)).pixmap(16).toImage();
    }

    std::string folder;
};

// A WAV file, a folder and a missing name each give the bad-format message with the name as typed;
// an empty name gives no message.
TEST_F(AudioPage, TestRefusesFilesInAnotherFormatWithTheTypedName)
{
    AudioActionPage *page = Audio();
    // A RIFF header padded with zero bytes: a real file, only not in the Sun audio format.
    const std::string wav = WriteFile(
        "ding.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0'));
    const std::string &typed = wav;
    Type(page, kAudioFile, QString::fromStdString(typed));
    Press(page, kAudioTest);
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].text, FormatString(kMsgAudioBadFormat, typed));
    EXPECT_EQ(platform.prompts[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(page->Playing());

    // A folder, and a name that is not there: the same message, nothing plays or hangs.
    for (const std::string &bad : {folder, folder + "/missing.au"}) {
        platform.prompts.clear();
        Type(page, kAudioFile, QString::fromStdString(bad));
        Press(page, kAudioTest);
        ASSERT_EQ(platform.prompts.size(), 1u);
        EXPECT_EQ(platform.prompts[0].text, FormatString(kMsgAudioBadFormat, bad));
    }

    // An empty field does nothing but reset the button.
    platform.prompts.clear();
    Type(page, kAudioFile, QString());
    Press(page, kAudioTest);
    EXPECT_TRUE(platform.prompts.empty());
    EXPECT_TRUE(IconIs(page, kAudioTest, ":/bitmaps/10162.svg"));
}

// The real tester converts the file to a temporary WAV: a 44-byte header plus one byte for each of
// the eight samples.
TEST_F(AudioPage, TestPlaysOrSaysWhyAndTheTemporaryFileGoesWithThePage)
{
    AudioActionPage *page = Audio();
    Type(page, kAudioFile, QString::fromStdString(GoodAu()));
    Press(page, kAudioTest);
    const std::string temporary = page->Tester().TemporaryFile();
    ASSERT_FALSE(temporary.empty());
    std::ifstream converted(temporary, std::ios::binary);
    std::string wav((std::istreambuf_iterator<char>(converted)), std::istreambuf_iterator<char>());
    EXPECT_EQ(wav.size(), 44u + 8u);
    // The result depends on whether the machine has sound output, so both outcomes are accepted.
    if (page->Playing()) {
        // A machine with sound: the button stops; the completion notice also ends the state.
        EXPECT_TRUE(IconIs(page, kAudioTest, ":/bitmaps/10163.svg"));
        Press(page, kAudioTest);
        EXPECT_FALSE(page->Playing());
        EXPECT_TRUE(IconIs(page, kAudioTest, ":/bitmaps/10162.svg"));
    } else {
        // No sound output (a build machine): a clear message, and the page is usable.
        ASSERT_EQ(platform.prompts.size(), 1u);
        // rfind with position 0 returns 0 only when the message starts with that text.
        EXPECT_EQ(platform.prompts[0].text.rfind("The audio file '" + folder, 0), 0u);
        EXPECT_NE(platform.prompts[0].text.find("cannot be played"), std::string::npos);
    }
    ASSERT_TRUE(Leave());
    // Leaving the page removes the converted file.
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

// SilentTester replaces the sound output, so the play, stop and finish sequence runs the same on
// every machine.
TEST_F(AudioPage, TestButtonPlaysStopsAndTheCompletionNoticeEndsTheTestState)
{
    AudioActionPage *page = Audio();
    // Handed to the page by pointer; the test keeps using it afterwards to check its state.
    auto *tester = new SilentTester;
    page->SetTester(tester);
    Type(page, kAudioFile, QString::fromStdString(GoodAu()));
    Press(page, kAudioTest);
    EXPECT_TRUE(page->Playing());
    EXPECT_TRUE(tester->Playing());
    EXPECT_TRUE(IconIs(page, kAudioTest, ":/bitmaps/10163.svg"));
    EXPECT_TRUE(platform.prompts.empty());

    // Pressed while playing: stops and resets without playing again.
    Press(page, kAudioTest);
    EXPECT_FALSE(page->Playing());
    EXPECT_FALSE(tester->Playing());
    // Still one start, so pressing while playing only stopped the output.
    EXPECT_EQ(tester->starts, 1);
    EXPECT_TRUE(IconIs(page, kAudioTest, ":/bitmaps/10162.svg"));

    // Played to the end: the notice ends the test state, and the next press plays again.
    Press(page, kAudioTest);
    ASSERT_TRUE(page->Playing());
    Q_EMIT tester->Finished();
    EXPECT_FALSE(page->Playing());
    EXPECT_TRUE(IconIs(page, kAudioTest, ":/bitmaps/10162.svg"));
    Press(page, kAudioTest);
    EXPECT_TRUE(page->Playing());
    // Three starts: the first press, the one ended by Finished, and this one.
    EXPECT_EQ(tester->starts, 3);

    // Leaving the page while it plays stops it; the temporary file goes with the page.
    const std::string temporary = tester->TemporaryFile();
    EXPECT_TRUE(std::filesystem::exists(temporary));
    ASSERT_TRUE(Leave());
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

// The chooser starts from the sample's "ding.au" resolved against the program folder, which gives
// folder/ding.au; the chosen path replaces the field's text.
TEST_F(AudioPage, ChooserStartsFromTheResolvedNameAndTakesTheChosenPath)
{
    platform.programFolder = folder + "/";
    // Set on both the platform and the program folder; reset to empty right after the press, so
    // later steps resolve nothing against it.
    SetProgramFolder(folder + "/");
    AudioActionPage *page = Audio();
    platform.fileAnswers.push_back(std::string("/sounds/bell.au"));
    Press(page, kAudioSelect);
    SetProgramFolder({});
    ASSERT_EQ(platform.fileRequests.size(), 1u);
    EXPECT_EQ(platform.fileRequests[0].defaultExtension, "au");
    EXPECT_EQ(platform.fileRequests[0].filter, "Audio Files (*.au)|*.au|All Files (*.*)|*.*||");
    EXPECT_EQ(platform.fileInitialPaths[0], folder + "/ding.au");
    EXPECT_EQ(EditOf(page, kAudioFile)->text(), QStringLiteral("/sounds/bell.au"));

    // Cancelled: nothing changes.
    platform.fileAnswers.push_back(std::nullopt);
    // A queued nullopt stands for a cancelled dialog.
    Press(page, kAudioSelect);
    EXPECT_EQ(EditOf(page, kAudioFile)->text(), QStringLiteral("/sounds/bell.au"));
    ASSERT_TRUE(Leave());
    EXPECT_EQ(ActionAs<AudioAction>(kAudio).file, "/sounds/bell.au");
}

// Every control with a numeric object name, except labels and menus, has a help description, a
// title and a topic, and each non-empty topic names a page under help/.
TEST_F(ActionPages, EveryControlHasItsHelpAndHelpPage)
{
    for (int row = kAssign; row <= kAudio; ++row) {
        PropertyPage *page = Page(row);
        SCOPED_TRACE(page->PageId());
        // The Output page has no help string of its own.
        const HelpString pageHelp = LoadHelpString(page->PageId());
        EXPECT_EQ(pageHelp.topic.empty(), row == kOutput);
        std::vector<std::string> topics = {pageHelp.topic};
        for (QWidget *w : page->findChildren<QWidget *>()) {
            bool numbered = false;
            // Controls carry their resource id as their object name; widgets without a numeric
            // name are skipped.
            const int id = w->objectName().toInt(&numbered);
            if (!numbered || qobject_cast<QLabel *>(w) || qobject_cast<QMenu *>(w))
                continue;
            const HelpString help = LoadHelpString(id);
            EXPECT_FALSE(help.description.empty() || help.title.empty() || help.topic.empty())
                << id;
            topics.push_back(help.topic);
        }
        for (const std::string &topic : topics) {
            const std::string file = TICKORA_SOURCE_DIR "/help/" + topic + ".html";
            // The Output page's empty topic is skipped, since that page has no help string of its
            // own.
            if (!topic.empty()) {
                EXPECT_TRUE(std::filesystem::exists(file)) << topic;
            }
        }
    }
}

} // namespace
} // namespace tickora
