/*
 * Builds the "New/Open Project" dialog: a picture panel beside a group holding two radio buttons
 * and a list, where row 0 is "More Files..." and the later rows are the recent files. Clicking a
 * radio button runs TakeChoice, which records the choice and enables the list only for Open.
 * accept reads the buttons again and stores the current row and that row's path in the public
 * result fields. exec shows the dialog's help text before the modal loop, and an event filter on
 * the three controls turns tooltip events into help-system text.
 */
#include "workspace/dialogs/startupdialog.h"

#include "qtplatform/textcodec.h"
#include "resources/ids/messageids.h"
#include "resources/ids/startupdialogids.h"
#include "resources/ids/windowids.h"
#include "resources/stringtable.h"
#include "workspace/dialogs/picturepanel.h"
#include "workspace/help/helpoutput.h"
#include "workspace/help/helpsystem.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace tickora {

StartupDialog::StartupDialog(const std::vector<std::string> &recentFiles, HelpSystem &help,
                             QWidget *parent)
    : QDialog(parent), help(help)
{
    setObjectName(QString::number(kStartupDialog));
    setWindowTitle(QStringLiteral("New/Open Project"));

    auto *group = new QGroupBox(QStringLiteral("Create a new project using"), this);
    blank = new QRadioButton(QStringLiteral("&Blank Project"), group);
    blank->setObjectName(QString::number(kStartupBlank));
    open = new QRadioButton(QStringLiteral("&Open an Existing Project"), group);
    open->setObjectName(QString::number(kStartupOpen));
    list = new QListWidget(group);
    list->setObjectName(QString::number(kStartupList));
    list->setMinimumWidth(320);

    // "More Files..." first, then the recent projects, most recent first. Slots not used yet
    // are left out rather than shown as empty rows that could be chosen.
    list->addItem(ToQString(LoadString(kMsgMoreFiles)));
    for (const std::string &file : recentFiles) {
        if (file.empty())
            continue;
        // The row shows the path with native separators, while the UserRole data keeps it exactly
        // as given, and that stored form is what accept returns. With recent files {"a.tkp", "",
        // "b.tkp"}, the list is "More Files...", "a.tkp", "b.tkp", so row 2 yields "b.tkp".
        auto *item = new QListWidgetItem(QDir::toNativeSeparators(ToQString(file)), list);
        item->setData(Qt::UserRole, ToQString(file));
        item->setToolTip(item->text());
    }
    // Row 0 is current from the start, so pressing OK without touching the list gives "More
    // Files...".
    list->setCurrentRow(0);

    auto *box = new QVBoxLayout(group);
    box->addWidget(blank);
    box->addWidget(open);
    box->addWidget(list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(kButtonOk));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(kButtonCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &StartupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &StartupDialog::reject);

    auto *right = new QVBoxLayout;
    right->addWidget(group, 1);
    right->addWidget(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new PicturePanel(300, this));
    layout->addLayout(right, 1);

    connect(blank, &QRadioButton::clicked, this, &StartupDialog::TakeChoice);
    connect(open, &QRadioButton::clicked, this, &StartupDialog::TakeChoice);
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        // A double-clicked row is the user's choice even while "blank" is still checked.
        open->setChecked(true);
        accept();
    });

    // Only these three controls are filtered; their object names are the ids the filter hands to
    // the help system.
    for (QWidget *w : {static_cast<QWidget *>(blank), static_cast<QWidget *>(open),
                       static_cast<QWidget *>(list)})
        w->installEventFilter(this);
    // choice starts as Blank from its initializer, so Blank is checked and TakeChoice disables the
    // list.
    blank->setChecked(choice == Blank);
    open->setChecked(choice == Open);
    TakeChoice();
}

int StartupDialog::exec()
{
    // No help string 1200 exists; the call keeps the dialog in step with the others.
    help.ShowHelpForId(kStartupDialog, nullptr, true);
    return QDialog::exec();
}

void StartupDialog::TakeChoice()
{
    // Any state other than Open checked counts as Blank.
    choice = open->isChecked() ? Open : Blank;
    list->setEnabled(choice == Open);
    if (choice == Open)
        list->setFocus();
}

void StartupDialog::accept()
{
    // setChecked does not emit clicked, so a double-click that checked Open would leave choice
    // stale without this call.
    TakeChoice();
    // currentRow is -1 when no row is current; clamping it to 0 falls back to "More Files...",
    // which returns its displayed text, while later rows return their stored path.
    selectedRow = std::max(0, list->currentRow());
    const QListWidgetItem *item = list->item(selectedRow);
    selected = item && selectedRow > 0 ? FromQString(item->data(Qt::UserRole).toString())
        : item                         ? FromQString(item->text())
                                       : std::string();
    QDialog::accept();
}

bool StartupDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && event->type() == QEvent::ToolTip) {
        std::string tip;
        // A tooltip appears only when the help system answers with a non-empty text; the event is
        // consumed either way, so no default tooltip shows.
        if (help.ShowHelpForId(w->objectName().toInt(), &tip, true) && !tip.empty())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ToQString(tip), w);
        return true;
    }
    // Leaving a control restores the idle help text; the event still goes on to the base filter.
    if (w && event->type() == QEvent::Leave)
        help.ShowIdleText();
    return QDialog::eventFilter(watched, event);
}

} // namespace tickora
