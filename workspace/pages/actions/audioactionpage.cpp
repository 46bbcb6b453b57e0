/*
 * Builds the Audio action's page, with the file edit and the pushed-down mode buttons bound to
 * AudioAction, then rearranges the grid so the file and its two buttons share one row. The page
 * owns an AudioTester. Test toggles: pressing it while playing stops; otherwise it checks,
 * converts and plays the file. The tester's Finished and Failed signals put the Test button back.
 * The playing flag and the Test icon always change together in ShowPlaying.
 */
#include "workspace/pages/actions/audioactionpage.h"

#include "content/audioaction.h"
#include "core/pathutils.h"
#include "core/platform.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/audiopageids.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"
#include "workspace/pages/actions/audiotester.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace tickora {

namespace {

// Only buttons take the icon, and their text is cleared so the icon stands alone. Any other widget
// is left unchanged.
void SetIcon(QWidget *w, const char *resource)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setIcon(QIcon(QString::fromLatin1(resource)));
        button->setText(QString());
    }
}
} // namespace

// The tester is created with the page as its parent, so it exists before ConnectTester runs at the
// end.
AudioActionPage::AudioActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kAudioPage, parent), tester(new AudioTester(this))
{
    Add({0, ControlKind::Label, "&Audio File:"});
    Add(PageControl{kAudioFile, ControlKind::Edit}.Bind(Field(&AudioAction::file)));
    Add(PageControl{kAudioSelect, ControlKind::Button, "..."}.OnClick([this] { OnSelect(); }));
    Add(PageControl{kAudioTest, ControlKind::Button, "Test"}.OnClick([this] { OnTest(); }));
    Add({0, ControlKind::Label, "Mode:"});
    Add(PageControl{kAudioPlay, ControlKind::Radio}
            .Radios({kAudioPlay, kAudioLoop, kAudioStop}, {"Play", "Loop", "Stop"})
            .PushLike()
            .Bind(Field(&AudioAction::mode)));
    Build();

    // The file with its two buttons on one row, the mode buttons below.
    grid->removeWidget(Control(kAudioSelect));
    grid->removeWidget(Control(kAudioTest));
    // The file edit's row is read back from the grid that Build filled. The edit, "..." and Test
    // then go into columns 1, 2 and 3 of that row.
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    grid->getItemPosition(grid->indexOf(Control(kAudioFile)), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(Control(kAudioFile));
    grid->addWidget(Control(kAudioFile), row, 1);
    grid->addWidget(Control(kAudioSelect), row, 2);
    grid->addWidget(Control(kAudioTest), row, 3);
    // Fixed size keeps the two buttons from growing, so the edit takes the row's spare width.
    for (int id : {kAudioSelect, kAudioTest})
        Control(id)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetIcon(Control(kAudioSelect), ":/icons/audioselect.svg");
    SetIcon(Control(kAudioPlay), ":/bitmaps/10162.svg");
    SetIcon(Control(kAudioLoop), ":/icons/audioloop.svg");
    SetIcon(Control(kAudioStop), ":/bitmaps/10163.svg");
    // Test starts with the Play mode's icon. While a test plays it shows the Stop mode's icon.
    ShowPlaying(false);
    ConnectTester();
}

// The old tester is disconnected before deletion so that nothing it does while going away reaches
// this page. The replacement must not be null.
void AudioActionPage::SetTester(AudioTester *replacement)
{
    disconnect(tester, nullptr, this, nullptr);
    delete tester;
    tester = replacement;
    tester->setParent(this);
    ShowPlaying(false);
    ConnectTester();
}

void AudioActionPage::ConnectTester()
{
    connect(tester, &AudioTester::Finished, this, &AudioActionPage::OnFinished);
    connect(tester, &AudioTester::Failed, this, [this](const QString &reason) {
        OnFinished();
        ctx.platform.MessageBox(
            FormatString(kMsgAudioCannotPlay, Value<std::string>(kAudioFile), FromQString(reason)),
            MsgButtons::Ok, MsgIcon::Warning);
    });
}

AudioActionPage::~AudioActionPage()
{
    // Stops a test in progress before the page's controls go; the temporary file goes with it.
    disconnect(tester, nullptr, this, nullptr);
    // The tester's destructor stops playback and removes its temporary file.
    delete tester;
}

void AudioActionPage::ShowPlaying(bool on)
{
    playing = on;
    SetIcon(Control(kAudioTest), on ? ":/bitmaps/10163.svg" : ":/bitmaps/10162.svg");
}

// The typed text is read first, so the dialog starts from it, resolved in the program folder.
// Cancelling changes nothing. Accepting stores the path and shows it in the edit.
void AudioActionPage::OnSelect()
{
    UpdateData(true);
    std::string path = ResolveInProgramFolder(Value<std::string>(kAudioFile));
    FileDialogRequest request;
    request.defaultExtension = "au";
    request.filter = "Audio Files (*.au)|*.au|All Files (*.*)|*.*||";
    if (!ctx.platform.OpenFileDialog(path, request))
        return;
    Member(kAudioFile) = path;
    UpdateData(false);
}

// Stop always runs first, so a second press while playing ends the test. An empty file name only
// resets the button. A bad header is reported before any conversion. NotConverted selects the
// convert message; NoOutput selects the play message.
void AudioActionPage::OnTest()
{
    UpdateData(true);
    tester->Stop();
    const std::string typed = Value<std::string>(kAudioFile);
    if (playing || typed.empty()) {
        ShowPlaying(false);
        return;
    }
    const std::string path = ResolveInProgramFolder(typed);
    if (AudioTester::CheckFile(path) != AuStatus::Ok) {
        ctx.platform.MessageBox(FormatString(kMsgAudioBadFormat, typed), MsgButtons::Ok,
                                MsgIcon::Warning);
        return;
    }
    std::string reason;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AudioTester::PlayResult result = tester->PlayFile(path, reason);
    QApplication::restoreOverrideCursor();
    if (result != AudioTester::PlayResult::Playing) {
        const int message = result == AudioTester::PlayResult::NotConverted ? kMsgAudioCannotConvert
                                                                            : kMsgAudioCannotPlay;
        ctx.platform.MessageBox(FormatString(message, typed, reason), MsgButtons::Ok,
                                MsgIcon::Warning);
        return;
    }
    ShowPlaying(true);
}

void AudioActionPage::OnFinished()
{
    ShowPlaying(false);
}

} // namespace tickora
