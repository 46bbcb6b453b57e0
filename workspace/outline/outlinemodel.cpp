/*
 * A single-column Qt model over an ItemTree, using each TreeItem pointer as its index's internal
 * pointer. It observes the tree for its whole life and turns each before/after notice into Qt's
 * begin/end insert, remove or reset call, so the tree must send these notices in pairs. Selection,
 * expansion, clearing, removal and drag-and-drop are passed to hooks the view sets; an unset hook
 * makes that action do nothing.
 */
#include "workspace/outline/outlinemodel.h"

#include "core/node.h"
#include "qtplatform/textcodec.h"
#include "workspace/qtplatform.h"

#include <QFile>
#include <QMimeData>

namespace tickora {

OutlineModel::OutlineModel(ItemTree &tree, QObject *parent) : QAbstractItemModel(parent), tree(tree)
{
    // Registration is undone in the destructor, so the tree must outlive the model.
    tree.AddObserver(this);
}

OutlineModel::~OutlineModel()
{
    tree.RemoveObserver(this);
}

TreeItem *OutlineModel::ItemOf(const QModelIndex &index)
{
    // An invalid index stands for the hidden root, whose rows are the tree's top-level items.
    return index.isValid() ? static_cast<TreeItem *>(index.internalPointer()) : nullptr;
}

QModelIndex OutlineModel::IndexOf(const TreeItem *item) const
{
    if (!item)
        return {};
    // Row() gives the item's place among its siblings; a null item maps to the hidden root.
    return createIndex(item->Row(), 0, const_cast<TreeItem *>(item));
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 exists.
    if (column != 0 || row < 0)
        return {};
    if (TreeItem *p = ItemOf(parent)) {
        // Checked first so that Child is never called with an out-of-range row.
        if (row >= p->ChildCount())
            return {};
        return createIndex(row, 0, p->Child(row));
    }
    if (row >= tree.TopLevelCount())
        return {};
    return createIndex(row, 0, tree.TopLevelItem(row));
}

QModelIndex OutlineModel::parent(const QModelIndex &child) const
{
    TreeItem *item = ItemOf(child);
    // The item's parent goes through IndexOf, so a null parent yields the root index.
    return item ? IndexOf(item->Parent()) : QModelIndex();
}

int OutlineModel::rowCount(const QModelIndex &parent) const
{
    // Following Qt's convention, items in columns other than 0 have no children.
    if (parent.column() > 0)
        return 0;
    TreeItem *p = ItemOf(parent);
    return p ? p->ChildCount() : tree.TopLevelCount();
}

int OutlineModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QIcon OutlineModel::IconFor(const TreeItem *item) const
{
    const Node *node = item->GetNode();
    // A negative bitmapId means the node has no icon.
    if (!node || node->bitmapId < 0)
        return {};
    auto it = icons.find(node->bitmapId);
    if (it == icons.end()) {
        // Example: bitmapId 7 looks up ":/bitmaps/7.svg"; a missing file is cached as an empty
        // icon, so each id is looked up only once.
        const QString path = QStringLiteral(":/bitmaps/%1.svg").arg(node->bitmapId);
        it = icons.emplace(node->bitmapId, QFile::exists(path) ? QIcon(path) : QIcon()).first;
    }
    return it->second;
}

QVariant OutlineModel::data(const QModelIndex &index, int role) const
{
    TreeItem *item = ItemOf(index);
    if (!item)
        return {};
    if (role == Qt::DisplayRole)
        return ToQString(item->Label());
    if (role == Qt::DecorationRole)
        return IconFor(item);
    return {};
}

Qt::ItemFlags OutlineModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Each valid item may be dragged and dropped on; whether a drop is taken is decided by
    // dropData.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList OutlineModel::mimeTypes() const
{
    return {QString::fromLatin1(QtPlatform::kNodeMimeType)};
}

QMimeData *OutlineModel::mimeData(const QModelIndexList &indexes) const
{
    // Only the first index is dragged, matching the view's single selection.
    TreeItem *item = indexes.isEmpty() ? nullptr : ItemOf(indexes.first());
    return item && dragData ? dragData(item) : nullptr;
}

Qt::DropActions OutlineModel::supportedDragActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions OutlineModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

bool OutlineModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int,
                                   const QModelIndex &parent) const
{
    // With drop false the hook only answers whether the drop would be taken; without a hook, every
    // drop is refused.
    return data && dropData && dropData(data, action, row, ItemOf(parent), false);
}

bool OutlineModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int,
                                const QModelIndex &parent)
{
    return data && dropData && dropData(data, action, row, ItemOf(parent), true);
}

void OutlineModel::ItemAboutToBeInserted(TreeItem *parent, int row)
{
    // Each notice covers exactly one row; ItemInserted must follow to close the pair.
    beginInsertRows(IndexOf(parent), row, row);
}

void OutlineModel::ItemInserted(TreeItem *)
{
    endInsertRows();
}

void OutlineModel::ItemAboutToBeRemoved(TreeItem *item)
{
    // The hook runs before beginRemoveRows, while the item and its index are still valid.
    if (onAboutToRemove)
        onAboutToRemove(item);
    beginRemoveRows(IndexOf(item->Parent()), item->Row(), item->Row());
}

void OutlineModel::ItemRemoved(TreeItem *, int)
{
    endRemoveRows();
}

void OutlineModel::ItemChanged(TreeItem *item)
{
    const QModelIndex i = IndexOf(item);
    // With one column, the changed range is a single cell.
    Q_EMIT dataChanged(i, i);
}

void OutlineModel::ItemExpanded(TreeItem *item)
{
    // Expansion is view state, not model data, so it is only passed on.
    if (onExpanded)
        onExpanded(item);
}

void OutlineModel::SelectionChanged(TreeItem *item)
{
    if (onSelectionChanged)
        onSelectionChanged(item);
}

void OutlineModel::AboutToClear()
{
    // The hook runs before the reset, while the old items can still be reached.
    if (onAboutToClear)
        onAboutToClear();
    beginResetModel();
}

void OutlineModel::Cleared()
{
    endResetModel();
}

} // namespace tickora
