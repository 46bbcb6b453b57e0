#include "workspace/dialogs/options/commandspage.h"

#include "qtplatform/textcodec.h"
#include "resources/ids/optionssheetids.h"
#include "resources/stringtable.h"
#include "workspace/frame/toolbarmanager.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tickora {

namespace {
const char *const kHowTo = "Select a category, then click a button to see its description. "
                           "Drag the button to any toolbar";

QString CommandTitle(int id, QAction *action)
{
    const HelpString help = LoadHelpString(id);
    if (!help.title.empty())
        return ToQString(help.title);
    return action ? action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0)
                  : QString::number(id);
}
} // namespace

// The chosen toolbar's buttons: takes buttons dragged from the command list, and keeps the
// order a drag within it gives.
class ToolbarButtonList : public QListWidget
{
public:
    ToolbarButtonList(CommandsPage &page, QWidget *parent) : QListWidget(parent), page(page)
    {
        setDragDropMode(QAbstractItemView::InternalMove);
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->source() == page.buttons) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
            return;
        }
        QListWidget::dragEnterEvent(event);
    }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (event->source() == page.buttons) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
            return;
        }
        QListWidget::dragMoveEvent(event);
    }
    void dropEvent(QDropEvent *event) override
    {
        if (event->source() == page.buttons) {
            const QListWidgetItem *dragged = page.buttons->currentItem();
            if (dragged) {
                const QListWidgetItem *at = itemAt(event->position().toPoint());
                page.InsertButton(dragged->data(Qt::UserRole).toInt(), at ? row(at) : count());
            }
            event->setDropAction(Qt::CopyAction);
            event->accept();
            return;
        }
        if (event->source() == this) {
            QListWidget::dropEvent(event);
            page.TakeOrder();
            return;
        }
        event->ignore();
    }

private:
    CommandsPage &page;
};

CommandsPage::CommandsPage(ToolbarLayout &layout, std::function<QAction *(int)> actionFor,
                           QWidget *parent)
    : QWidget(parent),
      layout(layout),
      actionFor(std::move(actionFor)),
      categories(new QListWidget(this)),
      buttons(new QListWidget(this)),
      description(new QLabel(QString::fromLatin1(kHowTo), this)),
      toolbar(new QComboBox(this)),
      toolbarButtons(new ToolbarButtonList(*this, this)),
      add(new QPushButton(QStringLiteral("&Add"), this)),
      remove(new QPushButton(QStringLiteral("Re&move"), this))
{
    setObjectName(QString::number(kCommandsPage));
    categories->setObjectName(QStringLiteral("categories"));
    buttons->setObjectName(QStringLiteral("buttons"));
    description->setObjectName(QStringLiteral("description"));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbarButtons->setObjectName(QStringLiteral("toolbarbuttons"));
    add->setObjectName(QStringLiteral("add"));
    remove->setObjectName(QStringLiteral("remove"));

    for (const ButtonGroup &group : ToolbarManager::Groups())
        categories->addItem(QString::fromLatin1(group.name));
    categories->setMaximumWidth(140);
    buttons->setViewMode(QListView::IconMode);
    buttons->setIconSize(QSize(40, 32));
    buttons->setMovement(QListView::Static);
    buttons->setDragEnabled(true);
    buttons->setDragDropMode(QAbstractItemView::DragOnly);
    buttons->setSpacing(4);
    description->setWordWrap(true);
    description->setMinimumHeight(description->fontMetrics().height() * 3);
    toolbarButtons->setIconSize(QSize(16, 15));

    auto *grid = new QGridLayout(this);
    auto *categoriesLabel = new QLabel(QStringLiteral("&Categories:"), this);
    categoriesLabel->setBuddy(categories);
    auto *buttonsLabel = new QLabel(QStringLiteral("B&uttons:"), this);
    buttonsLabel->setBuddy(buttons);
    auto *toolbarLabel = new QLabel(QStringLiteral("&Toolbar:"), this);
    toolbarLabel->setBuddy(toolbar);
    grid->addWidget(categoriesLabel, 0, 0);
    grid->addWidget(buttonsLabel, 0, 1);
    grid->addWidget(categories, 1, 0);
    grid->addWidget(buttons, 1, 1, 1, 2);
    grid->addWidget(description, 2, 0, 1, 3);
    grid->addWidget(toolbarLabel, 3, 0);
    grid->addWidget(toolbar, 3, 1, 1, 2);
    grid->addWidget(toolbarButtons, 4, 0, 2, 2);
    grid->addWidget(add, 4, 2, Qt::AlignTop);
    grid->addWidget(remove, 5, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(5, 1);

    connect(categories, &QListWidget::currentRowChanged, this, &CommandsPage::ShowCategory);
    connect(buttons, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            Describe(item->data(Qt::UserRole).toInt());
    });
    connect(toolbar, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommandsPage::SelectToolbar);
    connect(add, &QPushButton::clicked, this, &CommandsPage::AddSelected);
    connect(remove, &QPushButton::clicked, this, &CommandsPage::RemoveSelected);
    categories->setCurrentRow(0);
    Load();
}

void CommandsPage::Load()
{
    const QString current = toolbar->currentData().toString();
    const QSignalBlocker block(toolbar);
    toolbar->clear();
    for (const ToolbarSpec &bar : layout.bars)
        toolbar->addItem(bar.title, bar.name);
    const int index = toolbar->findData(current);
    toolbar->setCurrentIndex(index >= 0 ? index : 0);
    FillToolbarList();
}

void CommandsPage::ShowCategory(int index)
{
    buttons->clear();
    const auto &groups = ToolbarManager::Groups();
    if (index < 0 || index >= static_cast<int>(groups.size()))
        return;
    for (int id : groups[static_cast<std::size_t>(index)].buttons) {
        QAction *action = actionFor(id);
        auto *item = new QListWidgetItem(buttons);
        if (action)
            item->setIcon(action->icon());
        item->setToolTip(CommandTitle(id, action));
        item->setData(Qt::UserRole, id);
        item->setData(Qt::AccessibleTextRole, CommandTitle(id, action));
    }
    description->setText(QString::fromLatin1(kHowTo));
}

void CommandsPage::Describe(int id)
{
    const HelpString help = LoadHelpString(id);
    description->setText(help.description.empty() ? QString::fromLatin1(kHowTo)
                                                  : ToQString(help.description));
}

void CommandsPage::SelectToolbar(int)
{
    FillToolbarList();
}

ToolbarSpec *CommandsPage::CurrentBar()
{
    return layout.Find(toolbar->currentData().toString());
}

void CommandsPage::FillToolbarList()
{
    toolbarButtons->clear();
    const ToolbarSpec *bar = CurrentBar();
    if (!bar)
        return;
    for (int id : bar->buttons) {
        QAction *action = actionFor(id);
        auto *item = new QListWidgetItem(CommandTitle(id, action), toolbarButtons);
        if (action)
            item->setIcon(action->icon());
        item->setData(Qt::UserRole, id);
    }
}

void CommandsPage::InsertButton(int id, int row)
{
    ToolbarSpec *bar = CurrentBar();
    if (!bar || id == 0)
        return;
    auto &list = bar->buttons;
    // A toolbar holds each command once: dropping one it has moves it there.
    auto old = std::find(list.begin(), list.end(), id);
    if (old != list.end()) {
        if (old - list.begin() < row)
            --row;
        list.erase(old);
    }
    if (static_cast<int>(list.size()) >= ToolbarManager::kMaxButtons)
        return;
    row = std::clamp(row, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + row, id);
    FillToolbarList();
    toolbarButtons->setCurrentRow(row);
}

void CommandsPage::TakeOrder()
{
    ToolbarSpec *bar = CurrentBar();
    if (!bar)
        return;
    bar->buttons.clear();
    for (int i = 0; i < toolbarButtons->count(); ++i)
        bar->buttons.push_back(toolbarButtons->item(i)->data(Qt::UserRole).toInt());
}

void CommandsPage::AddSelected()
{
    if (const QListWidgetItem *item = buttons->currentItem()) {
        const int row = toolbarButtons->currentRow();
        InsertButton(item->data(Qt::UserRole).toInt(),
                     row >= 0 ? row + 1 : toolbarButtons->count());
    }
}

void CommandsPage::RemoveSelected()
{
    const int row = toolbarButtons->currentRow();
    ToolbarSpec *bar = CurrentBar();
    if (!bar || row < 0 || row >= static_cast<int>(bar->buttons.size()))
        return;
    bar->buttons.erase(bar->buttons.begin() + row);
    FillToolbarList();
    toolbarButtons->setCurrentRow(std::min(row, toolbarButtons->count() - 1));
}

} // namespace tickora
