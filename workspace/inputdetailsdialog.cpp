/*
 * A modal dialog that edits the input file name and the reload interval held in inputFile and
 * reloadInterval. exec copies these members into the controls; OK and the Generate button both go
 * through TakeValues, which checks the interval and writes both values back only when it is valid.
 * The interval box accepts any text and leaves range checking to TakeValues. A hover over a
 * watched control shows help for the number in its object name, and leaving it restores the idle
 * status text.
 */
#include "workspace/inputdetailsdialog.h"

#include "core/app.h"
#include "core/platform.h"
#include "core/zeldoc.h"
#include "resources/stringtable.h"
#include "workspace/helpsystem.h"
#include "workspace/textcodec.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tickora {

namespace {
// Controls carry these numbers as object names; eventFilter reads them back as help ids.
enum : int { kDialog = 1000, kSpin = 1001, kFile = 1002, kInterval = 1003, kGenerate = 1004 };
constexpr int kMsgParseUnsigned = 61719;    // "Please enter a positive integer."
constexpr long long kSpinMax = 20000;

// The arrows step the interval between 0 and 20000; any whole number may be typed, and the
// dialog checks it when it takes its values.
class IntervalSpin : public QSpinBox
{
public:
    explicit IntervalSpin(QWidget *parent) : QSpinBox(parent)
    {
        // The full int range keeps QSpinBox from clamping typed text; the real range check happens
        // in TakeValues.
        setRange(INT_MIN, INT_MAX);
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    }
    // Steps from the text, not value(): "19999" stepped up by 5 gives 20000, "-3" stepped up by 1
    // gives 0, and text that is not a number becomes 0.
    void stepBy(int steps) override
    {
        bool ok = false;
        long long v = lineEdit()->text().trimmed().toLongLong(&ok);
        v = ok ? std::clamp(v + steps, 0LL, kSpinMax) : 0;
        lineEdit()->setText(QString::number(v));
    }
    // Every text is accepted while typing; a bad one is reported only when the values are taken.
    QValidator::State validate(QString &, int &) const override { return QValidator::Acceptable; }
    QLineEdit *Edit() const { return lineEdit(); }
    // toInt yields 0 for text it cannot parse.
    int valueFromText(const QString &text) const override { return text.trimmed().toInt(); }
    QString textFromValue(int value) const override { return QString::number(value); }

protected:
    // Both arrows stay enabled at all times, since stepBy does its own clamping.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
} // namespace

InputDetailsDialog::InputDetailsDialog(const PageContext &context, QWidget *parent)
    : QDialog(parent), ctx(context)
{
    setWindowTitle(QStringLiteral("Input Details"));
    auto *grid = new QGridLayout(this);

    auto *fileLabel =
        new QLabel(QStringLiteral("What file you would like the parameters read from?"), this);
    fileEdit = new QLineEdit(this);
    fileEdit->setObjectName(QString::number(kFile));
    fileLabel->setBuddy(fileEdit);
    grid->addWidget(fileLabel, 0, 0, 1, 2);
    grid->addWidget(fileEdit, 1, 0, 1, 2);

    auto *intervalLabel = new QLabel(
        QStringLiteral("How often would you like the parameters read from the file?"), this);
    auto *spin = new IntervalSpin(this);
    intervalEdit = spin;
    // The interval is always read and written as this line edit's text, never through value().
    intervalText = spin->Edit();
    intervalEdit->setObjectName(QString::number(kInterval));
    intervalLabel->setBuddy(intervalEdit);
    grid->addWidget(intervalLabel, 2, 0, 1, 2);
    grid->addWidget(intervalEdit, 3, 0, Qt::AlignLeft);

    auto *generateLabel =
        new QLabel(QStringLiteral("Would you like to generate the input file now?"), this);
    auto *generate = new QPushButton(this);
    generate->setObjectName(QString::number(kGenerate));
    generate->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Without auto-default, the button never becomes the default button that Enter presses when it
    // has focus.
    generate->setAutoDefault(false);
    grid->addWidget(generateLabel, 4, 0);
    grid->addWidget(generate, 4, 1, Qt::AlignRight);
    connect(generate, &QPushButton::clicked, this, &InputDetailsDialog::OnGenerate);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    grid->addWidget(buttons, 5, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &InputDetailsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InputDetailsDialog::reject);

    // Only these three controls are filtered, so only they show help tooltips.
    for (QWidget *w : {static_cast<QWidget *>(fileEdit), static_cast<QWidget *>(intervalEdit),
                       static_cast<QWidget *>(generate)})
        w->installEventFilter(this);
}

int InputDetailsDialog::exec()
{
    // The shown text is remembered so that TakeValues can tell whether the user edited the name.
    shownFile = ToQString(inputFile);
    fileEdit->setText(shownFile);
    intervalText->setText(QString::number(reloadInterval));
    // Passive: the status line and Info page follow the dialog, but the Info window is not opened
    // for it.
    ctx.help.ShowHelpForId(kDialog, nullptr, true);
    return QDialog::exec();
}

void InputDetailsDialog::accept()
{
    if (TakeValues())
        QDialog::accept();
}

bool InputDetailsDialog::TakeValues()
{
    bool ok = false;
    // Parsing as long long lets out-of-range input fail the check instead of wrapping:
    // "3000000000" exceeds INT32_MAX, "-1" is negative, and "abc" fails to parse.
    const long long interval = intervalText->text().trimmed().toLongLong(&ok);
    if (!ok || interval < 0 || interval > INT32_MAX) {
        ctx.platform.MessageBox(LoadString(kMsgParseUnsigned), MsgButtons::Ok, MsgIcon::Warning);
        // Focus and select-all let the user type over the refused value at once.
        intervalEdit->setFocus(Qt::OtherFocusReason);
        intervalEdit->selectAll();
        return false;
    }
    // Neither member changes until the interval has passed every check.
    reloadInterval = static_cast<std::int32_t>(interval);
    // An untouched name keeps its bytes exactly, whatever their encoding.
    if (fileEdit->text() != shownFile)
        inputFile = FromQString(fileEdit->text());
    // Updated so that a later TakeValues (Generate, then OK) compares against the text just taken.
    shownFile = fileEdit->text();
    return true;
}

void InputDetailsDialog::OnGenerate()
{
    // Values taken here stay in the members even if the dialog is then cancelled.
    if (!TakeValues())
        return;
    // The file is built from the node, so values still waiting in the open pages (the Output
    // page's tokenize switch, say) go in first.
    if (!ctx.app.CommitPages())
        return;
    // The name picked in the save dialog is not taken into the dialog.
    std::string path = inputFile;
    ctx.doc.SaveInputFile(path, true);
}

bool InputDetailsDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && event->type() == QEvent::ToolTip) {
        std::string tip;
        // A control with a non-numeric name gives id 0, which ShowHelpForId refuses, so the
        // tooltip is hidden; the event is consumed either way, so Qt shows no tooltip of its own.
        if (ctx.help.ShowHelpForId(w->objectName().toInt(), &tip, true) && !tip.empty())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ToQString(tip), w);
        else
            QToolTip::hideText();
        return true;
    }
    // Leave is passed on after the idle text is restored.
    if (w && event->type() == QEvent::Leave)
        ctx.help.ShowIdleText();
    return QDialog::eventFilter(watched, event);
}

} // namespace tickora
