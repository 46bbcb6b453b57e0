/*
 * Builds the About box from the Application's product strings and shows it through exec(), which
 * first hands the dialog's id to the help system. The texts sit in a two-column grid to the right
 * of a picture panel, above a sunken rule and an OK button. Every value label and the OK button
 * get a numeric object name from the id headers.
 */
#include "workspace/dialogs/aboutdialog.h"

#include "content/application.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/aboutdialogids.h"
#include "resources/ids/windowids.h"
#include "workspace/dialogs/picturepanel.h"
#include "workspace/help/helpsystem.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tickora {

AboutDialog::AboutDialog(const Application &app, HelpSystem &help, QWidget *parent)
    : QDialog(parent), help(help)
{
    setObjectName(QString::number(kAboutDialog));
    setWindowTitle(QStringLiteral("About Tickora"));

    auto *texts = new QGridLayout;
    int row = 0;
    // Adds one mouse-selectable label for `text` on the next grid row. With a caption, the caption
    // goes in column 0 and the value in column 1; without one, the value spans both columns. `row`
    // is captured by reference, so each call moves one row down, and the value label is returned
    // so the caller can restyle it.
    const auto field = [this, texts, &row](int id, const char *caption, const std::string &text) {
        auto *value = new QLabel(ToQString(text), this);
        value->setObjectName(QString::number(id));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (caption) {
            texts->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
            texts->addWidget(value, row, 1);
        } else {
            texts->addWidget(value, row, 0, 1, 2);
        }
        ++row;
        return value;
    };
    QLabel *product = field(kAboutProduct, nullptr, app.productName);
    QFont big = product->font();
    big.setBold(true);
    // The product name is drawn bold at 1.4 times the label's point size: 9 pt becomes 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    product->setFont(big);
    field(kAboutVersion, "Version:", app.programVersion);
    field(kAboutBuild, "Build:", app.programBuild);
    field(kAboutDescription, nullptr, app.productDescription);
    // An empty row at least 8 pixels high separates the description from the notice lines.
    texts->setRowMinimumHeight(row++, 8);
    field(kAboutNotice1, nullptr, app.noticeLine1);
    field(kAboutNotice2, nullptr, app.noticeLine2);
    texts->setColumnStretch(1, 1);
    // The stretch goes to the row after the last field, so extra height collects below the texts
    // instead of spreading them apart.
    texts->setRowStretch(row, 1);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(kButtonOk));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *right = new QVBoxLayout;
    right->addLayout(texts, 1);
    right->addWidget(line);
    right->addWidget(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new PicturePanel(300, this));
    layout->addLayout(right, 1);
    // The dialog is held at exactly its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int AboutDialog::exec()
{
    // No help string 1300 exists; the call keeps the dialog in step with the others.
    help.ShowHelpForId(kAboutDialog, nullptr, true);
    return QDialog::exec();
}

} // namespace tickora
