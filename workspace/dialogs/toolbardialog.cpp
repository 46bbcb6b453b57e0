/*
 * Hosts a ToolbarsPage that edits a copy of the frame's toolbar layout, with OK, Cancel, Customize
 * and the page's own New and Reset buttons in one vertical button box. OK and Customize both have
 * the page write its controls into the copy and hand that copy to the frame. Cancel drops the
 * copy, so the frame's toolbars stay as they were.
 */
#include "workspace/dialogs/toolbardialog.h"

#include "workspace/dialogs/options/toolbarspage.h"
#include "workspace/frame/mainwindow.h"
#include "workspace/frame/toolbarmanager.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace tickora {

ToolbarDialog::ToolbarDialog(MainWindow &frame)
    : QDialog(&frame),
      frame(frame),
      layout(frame.Toolbars().Layout()),
      page(new ToolbarsPage(layout, this))
{
    setWindowTitle(QStringLiteral("Toolbars"));
    setObjectName(QStringLiteral("toolbardialog"));

    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton *customize = buttons->addButton(QStringLiteral("&C&ustomize..."),
                                                QDialogButtonBox::ActionRole);
    customize->setObjectName(QString::number(Customize));
    // Turning off auto-default keeps Enter on OK even when Customize, New or Reset has the focus.
    customize->setAutoDefault(false);
    // New and Reset stand with the dialog's own buttons, as on the toolkit's dialog.
    for (QPushButton *b : {page->NewButton(), page->ResetButton()}) {
        b->setAutoDefault(false);
        buttons->addButton(b, QDialogButtonBox::ActionRole);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(customize, &QPushButton::clicked, this, [this] {
        page->Take();
        this->frame.ApplyToolbars(layout);
        // exec returns Customize, 20584, so the caller can tell it apart from Accepted (1) and
        // Rejected (0) and go on to the Options sheet.
        done(Customize);
    });

    auto *box = new QHBoxLayout(this);
    box->addWidget(page, 1);
    box->addWidget(buttons);
}

void ToolbarDialog::accept()
{
    page->Take();
    frame.ApplyToolbars(layout);
    QDialog::accept();
}

} // namespace tickora
