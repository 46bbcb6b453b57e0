/*
 * Edits a ToolbarLayout held by reference: each bar's visibility through the list's check boxes, a
 * user bar's title through the name field, and the three option boxes. Load copies the layout into
 * the controls and Take copies the controls back. NewToolbar and Reset call Take first, change the
 * layout, then Load again and emit barsChanged, so checks made since the last Take survive the
 * reload.
 */
#include "workspace/dialogs/options/toolbarspage.h"

#include "resources/ids/optionssheetids.h"
#include "workspace/frame/toolbarmanager.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tickora {

namespace {
// This limit applies both to the name field and to titles entered for a new toolbar.
constexpr int kMaxTitle = 64;
} // namespace

ToolbarsPage::ToolbarsPage(ToolbarLayout &layout, QWidget *parent)
    : QWidget(parent),
      layout(layout),
      bars(new QListWidget(this)),
      name(new QLineEdit(this)),
      newBar(new QPushButton(QStringLiteral("&New..."), this)),
      reset(new QPushButton(QStringLiteral("&Reset"), this)),
      tooltips(new QCheckBox(QStringLiteral("&Show Tooltips"), this)),
      coolLook(new QCheckBox(QStringLiteral("C&ool Look"), this)),
      largeButtons(new QCheckBox(QStringLiteral("&Large Buttons"), this))
{
    setObjectName(QString::number(kToolbarsPage));
    bars->setObjectName(QStringLiteral("bars"));
    name->setObjectName(QStringLiteral("barname"));
    name->setMaxLength(kMaxTitle);
    newBar->setObjectName(QStringLiteral("newbar"));
    reset->setObjectName(QStringLiteral("reset"));
    tooltips->setObjectName(QStringLiteral("tooltips"));
    coolLook->setObjectName(QStringLiteral("coollook"));
    largeButtons->setObjectName(QStringLiteral("largebuttons"));

    auto *grid = new QGridLayout(this);
    // Without its list as buddy the label would show its ampersand instead of Alt+T.
    auto *barsLabel = new QLabel(QStringLiteral("&Toolbars:"), this);
    barsLabel->setBuddy(bars);
    grid->addWidget(barsLabel, 0, 0, 1, 2);
    // The list covers rows 1 to 3 beside the two buttons; row 3 stretches, so spare height goes to
    // the list.
    grid->addWidget(bars, 1, 0, 3, 2);
    grid->addWidget(newBar, 1, 2);
    grid->addWidget(reset, 2, 2);
    auto *nameLabel = new QLabel(QStringLiteral("Toolbar na&me:"), this);
    nameLabel->setBuddy(name);
    grid->addWidget(nameLabel, 4, 0);
    grid->addWidget(name, 4, 1);
    grid->addWidget(tooltips, 5, 0, 1, 2);
    grid->addWidget(coolLook, 6, 0, 1, 2);
    grid->addWidget(largeButtons, 7, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    connect(newBar, &QPushButton::clicked, this, &ToolbarsPage::NewToolbar);
    connect(reset, &QPushButton::clicked, this, &ToolbarsPage::Reset);
    connect(bars, &QListWidget::currentRowChanged, this, &ToolbarsPage::ShowSelectedName);
    // textEdited fires only on typing, so ShowSelectedName's setText doesn't write a title back.
    // An edit to a default bar, or one that trims to empty, changes nothing, so clearing the field
    // keeps the old title.
    connect(name, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int row = bars->currentRow();
        if (row < 0 || row >= static_cast<int>(this->layout.bars.size())
            || this->layout.bars[row].builtIn || text.trimmed().isEmpty())
            return;
        this->layout.bars[row].title = text.trimmed();
        bars->item(row)->setText(text.trimmed());
    });
    Load();
}

void ToolbarsPage::Load()
{
    // The selected row is kept across the reload, or row 0 is used when it no longer exists. On an
    // empty list nothing is selected, and the name field is cleared.
    const int row = bars->currentRow();
    bars->clear();
    for (const ToolbarSpec &bar : layout.bars) {
        auto *item = new QListWidgetItem(bar.title, bars);
        // The check box is the bar's visibility; there is no in-place editing, so renaming goes
        // through the name field.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(bar.visible ? Qt::Checked : Qt::Unchecked);
    }
    bars->setCurrentRow(row >= 0 && row < bars->count() ? row : 0);
    tooltips->setChecked(layout.showTooltips);
    coolLook->setChecked(layout.coolLook);
    largeButtons->setChecked(layout.largeButtons);
    // New is enabled only while FreeName still gives a name.
    newBar->setEnabled(!ToolbarManager::FreeName(layout).isEmpty());
    ShowSelectedName();
}

void ToolbarsPage::Take()
{
    // Rows match bars by index, as Load built them in the layout's order.
    for (int i = 0; i < bars->count() && i < static_cast<int>(layout.bars.size()); ++i)
        layout.bars[i].visible = bars->item(i)->checkState() == Qt::Checked;
    layout.showTooltips = tooltips->isChecked();
    layout.coolLook = coolLook->isChecked();
    layout.largeButtons = largeButtons->isChecked();
}

void ToolbarsPage::ShowSelectedName()
{
    const int row = bars->currentRow();
    const bool valid = row >= 0 && row < static_cast<int>(layout.bars.size());
    name->setText(valid ? layout.bars[row].title : QString());
    // The default toolbars keep the names the commands and help know them by; only they have
    // a default to go back to.
    name->setEnabled(valid && !layout.bars[row].builtIn);
    // Reset is enabled only for a selected default bar.
    reset->setEnabled(valid && layout.bars[row].builtIn);
}

void ToolbarsPage::NewToolbar()
{
    Take();
    const QString barName = ToolbarManager::FreeName(layout);
    if (barName.isEmpty())
        return;
    // The suggested title is the first free number; for example, with Toolbar1 and Toolbar2 taken
    // it is Toolbar3.
    int number = 1;
    const auto taken = [this](const QString &title) {
        for (const ToolbarSpec &bar : layout.bars)
            if (bar.title == title)
                return true;
        return false;
    };
    while (taken(QStringLiteral("Toolbar%1").arg(number)))
        ++number;
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("newtoolbar"));
    ask.setWindowTitle(QStringLiteral("New Toolbar"));
    ask.setLabelText(QStringLiteral("Toolbar na&me:"));
    ask.setTextValue(QStringLiteral("Toolbar%1").arg(number));
    if (ask.exec() != QDialog::Accepted)
        return;
    // The input dialog has no length limit, so the title is trimmed and cut to 64 characters here.
    const QString title = ask.textValue().trimmed().left(kMaxTitle);
    if (title.isEmpty())
        return;
    // A new toolbar starts empty; buttons are dragged onto it on the Commands tab.
    layout.bars.push_back({barName, title, {}, true, false});
    Load();
    // The new bar is the last row, so it is selected.
    bars->setCurrentRow(bars->count() - 1);
    emit barsChanged();
}

void ToolbarsPage::Reset()
{
    // The chosen default toolbar gets back its buttons and its place; every other toolbar, the
    // panes and the options stay as they are.
    Take();
    const int row = bars->currentRow();
    if (row < 0 || row >= static_cast<int>(layout.bars.size()))
        return;
    ToolbarSpec &bar = layout.bars[static_cast<std::size_t>(row)];
    // The bar is matched to its default by name; with no match nothing changes, but the page still
    // reloads and signals.
    for (const ToolbarSpec &spec : ToolbarManager::DefaultLayout().bars) {
        if (spec.name == bar.name) {
            bar.buttons = spec.buttons;
            bar.resetPlace = true;
        }
    }
    Load();
    emit barsChanged();
}

} // namespace tickora
