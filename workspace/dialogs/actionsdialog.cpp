/*
 * Shows the given action kinds, in the order given, as rows of a one-column list. Each row has its
 * name, an SVG image chosen by bitmapId, and its code stored as the item's user-role data.
 * SelectedKind reads that code back after the dialog closes. The list is sized to show every row
 * without scrolling, and a double-click on a row makes it current and accepts, as OK does.
 */
#include "workspace/dialogs/actionsdialog.h"

#include "content/application.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/actionsdialogids.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tickora {

namespace {
constexpr int kColumnWidth = 200;
} // namespace

ActionsDialog::ActionsDialog(const std::vector<ActionKind> &kinds, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QString::number(kActionsDialog));
    setWindowTitle(QStringLiteral("Actions"));
    auto *layout = new QVBoxLayout(this);

    // A report-style list: one column headed "Actions", a row per kind.
    list = new QTreeWidget(this);
    list->setObjectName(QString::number(kActionsList));
    list->setColumnCount(1);
    list->setHeaderLabels({QStringLiteral("Actions")});
    list->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setIconSize(QSize(16, 16));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    list->setColumnWidth(0, kColumnWidth);
    for (const ActionKind &kind : kinds) {
        auto *item = new QTreeWidgetItem(list, {ToQString(kind.name)});
        item->setIcon(0, QIcon(QStringLiteral(":/bitmaps/%1.svg").arg(kind.bitmapId)));
        item->setData(0, Qt::UserRole, kind.code);
    }
    layout->addWidget(list);

    // Every kind in view without scrolling: the list is as tall as its rows and header.
    const int rowHeight = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : 20;
    const int rows = static_cast<int>(kinds.size());
    // Header, rows, frame on both sides and 2 spare pixels: a 25-pixel header, 4 rows of 20 and a
    // 1-pixel frame give 25 + 80 + 2 + 2 = 109.
    list->setMinimumHeight(list->header()->sizeHint().height() + rows * rowHeight
                           + 2 * list->frameWidth() + 2);
    // With the horizontal scroll bar off, the column's 200 pixels plus the frame are kept visible.
    list->setMinimumWidth(kColumnWidth + 2 * list->frameWidth());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        list->setCurrentItem(item);
        accept();
    });
    if (list->topLevelItemCount() > 0)
        list->setFocus();
}

int ActionsDialog::SelectedKind() const
{
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    // Single selection allows at most one selected item, so the first one is the choice.
    return selected.isEmpty() ? 0 : selected.front()->data(0, Qt::UserRole).toInt();
}

} // namespace tickora
