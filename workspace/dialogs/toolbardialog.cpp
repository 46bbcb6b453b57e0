#include "workspace/dialogs/toolbardialog.h"

#include "workspace/frame/zelframemain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace tickora {

ToolbarDialog::ToolbarDialog(ZelFrameMain &frame)
    : QDialog(&frame), frame(frame), bars(new QListWidget(this)),
      tooltips(new QCheckBox(QStringLiteral("&Show Tooltips"), this)),
      coolLook(new QCheckBox(QStringLiteral("C&ool Look"), this)),
      largeButtons(new QCheckBox(QStringLiteral("&Large Buttons"), this))
{
    setWindowTitle(QStringLiteral("Toolbars"));
    setObjectName(QStringLiteral("toolbardialog"));
    bars->setObjectName(QStringLiteral("bars"));
    tooltips->setObjectName(QStringLiteral("tooltips"));
    coolLook->setObjectName(QStringLiteral("coollook"));
    largeButtons->setObjectName(QStringLiteral("largebuttons"));

    auto *grid = new QGridLayout(this);
    // Without its list as buddy the label would show its ampersand instead of Alt+T.
    auto *barsLabel = new QLabel(QStringLiteral("&Toolbars:"), this);
    barsLabel->setBuddy(bars);
    grid->addWidget(barsLabel, 0, 0);
    grid->addWidget(bars, 1, 0, 4, 1);
    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Making toolbars of one's own and customizing buttons belong to the Options sheet.
    QPushButton *newBar
        = buttons->addButton(QStringLiteral("&New..."), QDialogButtonBox::ActionRole);
    newBar->setEnabled(false);
    QPushButton *customize =
        buttons->addButton(QStringLiteral("&C&ustomize..."), QDialogButtonBox::ActionRole);
    customize->setObjectName(QStringLiteral("20584"));
    customize->setEnabled(false);
    QPushButton *reset = buttons->addButton(QStringLiteral("&Reset"), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("reset"));
    grid->addWidget(buttons, 1, 1, 4, 1);
    grid->addWidget(tooltips, 5, 0);
    grid->addWidget(coolLook, 6, 0);
    grid->addWidget(largeButtons, 7, 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, [this] {
        this->frame.ResetToolbars();
        Load();
    });
    Load();
}

void ToolbarDialog::Load()
{
    bars->clear();
    for (QToolBar *bar : {frame.EditBar(), frame.ProjectBar()}) {
        auto *item = new QListWidgetItem(bar->windowTitle(), bars);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(bar->isHidden() ? Qt::Unchecked : Qt::Checked);
    }
    tooltips->setChecked(frame.ShowTooltips());
    coolLook->setChecked(frame.coolLook);
    largeButtons->setChecked(frame.LargeButtons());
}

void ToolbarDialog::accept()
{
    QToolBar *list[] = {frame.EditBar(), frame.ProjectBar()};
    for (int i = 0; i < 2; ++i)
        list[i]->setVisible(bars->item(i)->checkState() == Qt::Checked);
    frame.SetShowTooltips(tooltips->isChecked());
    frame.coolLook = coolLook->isChecked();
    frame.SetLargeButtons(largeButtons->isChecked());
    QDialog::accept();
}

} // namespace tickora
