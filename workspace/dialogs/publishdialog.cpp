/*
 * Offers two ways to publish the document: a button that copies the project's HTML segment to the
 * clipboard, and one that saves a new HTML document. Each button first commits the open pages and
 * then calls the document. The dialog also hands its buttons to DialogHelp and asks the help
 * system for the dialog's help when it opens.
 */
#include "workspace/dialogs/publishdialog.h"

#include "content/application.h"
#include "content/document.h"
#include "resources/ids/publishdialogids.h"
#include "resources/ids/windowids.h"
#include "workspace/dialogs/dialoghelp.h"
#include "workspace/help/helpsystem.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tickora {

namespace {

// Every icon button has a fixed 48 by 44 size holding a 32 pixel icon, so the two rows line up.
QToolButton *IconButton(int id, int icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::number(id));
    button->setIcon(QIcon(QStringLiteral(":/bitmaps/%1.svg").arg(icon)));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(false);
    button->setFixedSize(48, 44);
    return button;
}

// The 300 pixel minimum width keeps the wrapped explanations from folding into a narrow column.
QLabel *Text(const char *text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    label->setMinimumWidth(300);
    return label;
}
} // namespace

PublishDialog::PublishDialog(Application &app, Document &doc, HelpSystem &help, QWidget *parent)
    : QDialog(parent), app(app), doc(doc)
{
    setObjectName(QString::number(kPublishDialog));
    setWindowTitle(QStringLiteral("Publish"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(14);
    // Each button sits in column 0 of its row, top-aligned beside its explanation.
    QToolButton *segment = IconButton(kPublishSegment, 10160, this);
    QToolButton *document = IconButton(kPublishDocument, 10161, this);
    grid->addWidget(segment, 0, 0, Qt::AlignTop);
    grid->addWidget(Text("To add the project to an existing HTML document, use the button below "
                         "to copy the HTML segment for the project to the clipboard, then paste "
                         "the code into your HTML or text editor.",
                         this),
                    0, 1);
    grid->addWidget(document, 1, 0, Qt::AlignTop);
    grid->addWidget(Text("To create a HTML document containing the project code which may be "
                         "used as a starting point for your own HTML page, click the button "
                         "below.",
                         this),
                    1, 1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QString::number(kButtonOk));
    // Done is the default button and only closes the dialog; publishing happens through the two
    // icon buttons.
    done->setDefault(true);
    grid->addWidget(buttons, 2, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(segment, &QToolButton::clicked, this, &PublishDialog::CopySegment);
    connect(document, &QToolButton::clicked, this, &PublishDialog::CreateDocument);

    auto *tips = new DialogHelp(help, this);
    tips->Watch({segment, document, done});
    help.ShowHelpForId(kPublishDialog, nullptr, true);
}

void PublishDialog::CopySegment()
{
    // A page refusing its value does not stop publishing: the node's values are used.
    app.CommitPages();
    doc.CopySegmentToClipboard();
}

void PublishDialog::CreateDocument()
{
    // The document is committed first, as for the clipboard copy, so the saved page carries the
    // values as edited.
    app.CommitPages();
    // The save dialog starts at the page written last and htmlPath takes the chosen name.
    doc.SaveHtml(doc.htmlPath, true, false);
}

} // namespace tickora
