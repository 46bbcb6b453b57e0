/*
 * Runs the toolbar customisation page of the options sheet. ToolbarManager's categories list their
 * command buttons, and the chosen toolbar's buttons are edited in the ToolbarLayout held by
 * reference. A button reaches a toolbar through Add, or by dragging it from the command list onto
 * the page's toolbar list or onto a toolbar of the window. Remove takes a button off, and
 * reordering within the list is read back by TakeOrder. InsertButton, RemoveSelected and TakeOrder
 * change the layout's spec and call barChanged with the changed bar when it is set.
 */
#include "workspace/dialogs/options/commandspage.h"

#include "qtplatform/textcodec.h"
#include "resources/ids/optionssheetids.h"
#include "resources/stringtable.h"
#include "workspace/frame/toolbarmanager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>

namespace tickora {

namespace {
const char *const kHowTo = "Select a category, then click a button to see its description. "
                           "Drag the button to any toolbar";

// Falls back from the help string's title to the action's text, then to the bare id. For the
// action, mnemonic ampersands are dropped and anything after a tab is cut, e.g. "&Open\tCtrl+O"
// becomes "Open".
QString CommandTitle(int id, QAction *action)
{
    const HelpString help = LoadHelpString(id);
    if (!help.title.empty())
        return ToQString(help.title);
    return action ? action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0)
                  : QString::number(id);
}
} // namespace

// The command buttons. They are dragged by following the pointer rather than with a
// drag-and-drop transfer: the window's toolbars lie under this modal sheet, and a window behind a
// modal dialog is offered no drops.
class CommandButtonList : public QListWidget
{
public:
    CommandButtonList(CommandsPage &page, QWidget *parent) : QListWidget(parent), page(page) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QListWidget::mousePressEvent(event);
        // A drag can start only from a left press on an item; the press point is kept to measure
        // the drag distance.
        pressed = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
        pressedAt = event->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // With no item pressed, or the left button up, the list behaves as usual.
        if (!pressed || !(event->buttons() & Qt::LeftButton)) {
            QListWidget::mouseMoveEvent(event);
            return;
        }
        if (!ghost) {
            // Until the pointer has moved the platform's drag distance from the press, a move does
            // nothing.
            if ((event->position().toPoint() - pressedAt).manhattanLength()
                < QApplication::startDragDistance())
                return;
            // A parentless frameless tooltip window, so it can float over the main window;
            // WA_DeleteOnClose destroys it on close.
            ghost = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
            ghost->setAttribute(Qt::WA_DeleteOnClose);
            ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
            ghost->setPixmap(pressed->icon().pixmap(iconSize()));
            // Paired with restoreOverrideCursor on release, which runs only when a ghost exists.
            QApplication::setOverrideCursor(Qt::DragCopyCursor);
        }
        // Beside the pointer, never under it, so that what lies under the pointer is the target.
        ghost->move(event->globalPosition().toPoint() + QPoint(12, 12));
        ghost->show();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The pressed item is taken before it is reset; a release with no ghost is an ordinary
        // click and goes to the list.
        QListWidgetItem *item = pressed;
        pressed = nullptr;
        if (!ghost) {
            QListWidget::mouseReleaseEvent(event);
            return;
        }
        ghost->close();
        ghost = nullptr;
        QApplication::restoreOverrideCursor();
        if (item)
            page.DropButton(item->data(Qt::UserRole).toInt(), event->globalPosition().toPoint());
    }

private:
    CommandsPage &page;
    QListWidgetItem *pressed = nullptr;
    QPoint pressedAt;
    // Guarded pointer, so it reads null once the ghost has closed and deleted itself.
    QPointer<QLabel> ghost;
};

// The chosen toolbar's buttons, in the order a drag within the list gives.
class ToolbarButtonList : public QListWidget
{
public:
    ToolbarButtonList(CommandsPage &page, QWidget *parent) : QListWidget(parent), page(page)
    {
        // InternalMove only reorders items within this list; nothing can be dropped in from
        // elsewhere.
        setDragDropMode(QAbstractItemView::InternalMove);
    }

protected:
    void dropEvent(QDropEvent *event) override
    {
        // The base class moves the item first, so TakeOrder reads the new order.
        QListWidget::dropEvent(event);
        page.TakeOrder();
    }

private:
    CommandsPage &page;
};

// actionFor may return null for an id; such buttons get no icon and a title from help or the id.
CommandsPage::CommandsPage(ToolbarLayout &layout, std::function<QAction *(int)> actionFor,
                           QWidget *parent)
    : QWidget(parent),
      layout(layout),
      actionFor(std::move(actionFor)),
      categories(new QListWidget(this)),
      buttons(new CommandButtonList(*this, this)),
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
    buttons->setDragEnabled(false);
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
    // Comes after the connections, so selecting row 0 runs ShowCategory and fills the first
    // category's buttons.
    categories->setCurrentRow(0);
    Load();
}

void CommandsPage::Load()
{
    // The shown toolbar is remembered by name and reselected after the rebuild; if it is gone, the
    // first toolbar is shown.
    const QString current = toolbar->currentData().toString();
    // Blocked so that clearing and refilling does not refill the button list for each change; it
    // is filled once at the end.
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
    // An index outside the groups, such as -1, leaves the button list empty.
    if (index < 0 || index >= static_cast<int>(groups.size()))
        return;
    for (int id : groups[static_cast<std::size_t>(index)].buttons) {
        QAction *action = actionFor(id);
        auto *item = new QListWidgetItem(buttons);
        if (action)
            item->setIcon(action->icon());
        item->setToolTip(CommandTitle(id, action));
        item->setData(Qt::UserRole, id);
        // The icon view shows no text, so the title is given as accessible text as well as a
        // tooltip.
        item->setData(Qt::AccessibleTextRole, CommandTitle(id, action));
    }
    description->setText(QString::fromLatin1(kHowTo));
}

void CommandsPage::Describe(int id)
{
    const HelpString help = LoadHelpString(id);
    // A command without a description shows the how-to text instead.
    description->setText(help.description.empty() ? QString::fromLatin1(kHowTo)
                                                  : ToQString(help.description));
}

void CommandsPage::SelectToolbar(int)
{
    FillToolbarList();
}

ToolbarSpec *CommandsPage::CurrentBar()
{
    // Looks the bar up by the name stored as the combo's item data; null when the name is not in
    // the layout.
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

bool CommandsPage::DropButton(int id, const QPoint &globalPos)
{
    // Walks from the widget under the drop point up through its parents, so a drop on the list's
    // viewport or a toolbar's button still finds the list or toolbar.
    for (QWidget *w = QApplication::widgetAt(globalPos); w; w = w->parentWidget()) {
        if (w == toolbarButtons) {
            const QListWidgetItem *at = toolbarButtons->itemAt(
                toolbarButtons->viewport()->mapFromGlobal(globalPos));
            // A drop on an item inserts before it; a drop below the last item appends.
            InsertButton(id, at ? toolbarButtons->row(at) : toolbarButtons->count());
            return true;
        }
        auto *bar = qobject_cast<QToolBar *>(w);
        // Only toolbars whose object name the layout knows can take a drop.
        if (!bar || !layout.Find(bar->objectName()))
            continue;
        // Before the first button whose middle lies past the drop point.
        const QPoint at = bar->mapFromGlobal(globalPos);
        // Stays 0 when no button's middle lies past the drop point. Since InsertButton never adds
        // id 0, find then gives end and the button is appended.
        int before = 0;
        for (QAction *action : bar->actions()) {
            const QWidget *button = bar->widgetForAction(action);
            if (!button || !button->isVisible())
                continue;
            const QPoint middle = button->geometry().center();
            // E.g. on a horizontal bar whose button middles are at x 10, 34 and 58, a drop at x 40
            // gives the id of the third button.
            if (bar->orientation() == Qt::Horizontal ? at.x() < middle.x() : at.y() < middle.y()) {
                before = action->data().toInt();
                break;
            }
        }
        // The toolbar dropped on becomes the one shown, with its new button selected.
        toolbar->setCurrentIndex(toolbar->findData(bar->objectName()));
        const ToolbarSpec *spec = CurrentBar();
        if (!spec)
            return false;
        const auto it = std::find(spec->buttons.begin(), spec->buttons.end(), before);
        InsertButton(id, static_cast<int>(it - spec->buttons.begin()));
        return true;
    }
    return false;
}

void CommandsPage::InsertButton(int id, int row)
{
    ToolbarSpec *bar = CurrentBar();
    // Id 0 is never inserted.
    if (!bar || id == 0)
        return;
    auto &list = bar->buttons;
    // A toolbar holds each command once: dropping one it has moves it there.
    auto old = std::find(list.begin(), list.end(), id);
    if (old != list.end()) {
        // Erasing an earlier copy shifts the target back by one. E.g. moving A to row 3 of
        // [A,B,C,D]: after the erase [B,C,D], row 2, giving [B,C,A,D].
        if (old - list.begin() < row)
            --row;
        list.erase(old);
    }
    // A full bar takes no new command. A moved command was erased first, so a bar at the limit
    // still takes a move.
    if (static_cast<int>(list.size()) >= ToolbarManager::kMaxButtons)
        return;
    // Clamped so that a row past the end appends.
    row = std::clamp(row, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + row, id);
    FillToolbarList();
    toolbarButtons->setCurrentRow(row);
    if (barChanged)
        barChanged(*bar);
}

// Rebuilds the spec's button order from the list rows after an internal move.
void CommandsPage::TakeOrder()
{
    ToolbarSpec *bar = CurrentBar();
    if (!bar)
        return;
    bar->buttons.clear();
    for (int i = 0; i < toolbarButtons->count(); ++i)
        bar->buttons.push_back(toolbarButtons->item(i)->data(Qt::UserRole).toInt());
    if (barChanged)
        barChanged(*bar);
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
    // The list and the spec have the same rows, because FillToolbarList builds the list from the
    // spec.
    if (!bar || row < 0 || row >= static_cast<int>(bar->buttons.size()))
        return;
    bar->buttons.erase(bar->buttons.begin() + row);
    FillToolbarList();
    // Keeps the selection at the same row, or on the new last row; with the list emptied this
    // gives -1, which clears it.
    toolbarButtons->setCurrentRow(std::min(row, toolbarButtons->count() - 1));
    if (barChanged)
        barChanged(*bar);
}

} // namespace tickora
