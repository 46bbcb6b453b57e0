#pragma once
// The outline's Qt model: a view of the document's item tree, item for item. The tree owns the
// items and nodes; the model only translates its change notices into Qt's, and carries drags
// and drops between Qt and the view that decides what they do.

#include "core/itemtree.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <functional>
#include <map>

namespace tickora {

class OutlineModel : public QAbstractItemModel, public ItemTreeObserver
{
    Q_OBJECT
public:
    explicit OutlineModel(ItemTree &tree, QObject *parent = nullptr);
    ~OutlineModel() override;

    QModelIndex IndexOf(const TreeItem *item) const;
    static TreeItem *ItemOf(const QModelIndex &index);
    ItemTree &Tree() const { return tree; }

    // Told when the tree selects or expands an item (the view follows).
    std::function<void(TreeItem *)> onSelectionChanged;
    std::function<void(TreeItem *)> onExpanded;
    std::function<void()> onAboutToClear;
    std::function<void(TreeItem *)> onAboutToRemove;
    // What a drag of the item carries.
    std::function<QMimeData *(TreeItem *)> dragData;
    // Whether data dropped at `row` under `parent` (row -1: onto `parent` itself) is taken; with
    // `drop` set, takes it.
    std::function<bool(const QMimeData *, Qt::DropAction, int row, TreeItem *parent, bool drop)>
        dropData;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    void ItemAboutToBeInserted(TreeItem *parent, int row) override;
    void ItemInserted(TreeItem *item) override;
    void ItemAboutToBeRemoved(TreeItem *item) override;
    void ItemRemoved(TreeItem *parent, int row) override;
    void ItemChanged(TreeItem *item) override;
    void ItemExpanded(TreeItem *item) override;
    void SelectionChanged(TreeItem *item) override;
    void AboutToClear() override;
    void Cleared() override;

private:
    QIcon IconFor(const TreeItem *item) const;

    ItemTree &tree;
    mutable std::map<int, QIcon> icons;
};

} // namespace tickora
