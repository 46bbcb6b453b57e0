// The outline's drag and drop and its keys. A drag carries the node as Copy carries it (its
// bytes and kind), so another designer takes it as it takes Paste, and a mark naming this
// window's item, so that this window can move the item instead.
#include "workspace/outline/outlineview.h"

#include "content/application.h"
#include "core/node.h"
#include "resources/ids/commandids.h"
#include "workspace/outline/outlinemodel.h"
#include "workspace/qtplatform.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

namespace tickora {

namespace {

const char *const kItemMimeType = "application/x-tickora-outline-item";

// This process and this document: a drag from another designer is never taken for one of this
// window's items.
QByteArray DragOrigin(const Document &doc)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ' '
        + QByteArray::number(reinterpret_cast<quintptr>(&doc), 16);
}

} // namespace

QMimeData *OutlineView::DragData(TreeItem *item) const
{
    if (!item->GetNode())
        return nullptr;
    auto *data = new QMimeData;
    QtPlatform::PutNode(*data, doc.NodeBytes(item, true), item->GetNode()->typeCode);
    QByteArray mark = DragOrigin(doc);
    for (int row : PathOf(item))
        mark += ' ' + QByteArray::number(row);
    data->setData(QString::fromLatin1(kItemMimeType), mark);
    return data;
}

TreeItem *OutlineView::DraggedItem(const QMimeData *data) const
{
    const QList<QByteArray> parts = data->data(QString::fromLatin1(kItemMimeType)).split(' ');
    if (parts.size() < 3 || parts[0] + ' ' + parts[1] != DragOrigin(doc))
        return nullptr;
    ItemPath path;
    for (qsizetype i = 2; i < parts.size(); ++i) {
        bool ok = false;
        path.push_back(parts[i].toInt(&ok));
        if (!ok)
            return nullptr;
    }
    return ItemAt(doc.Tree(), path);
}

OutlineView::DropPlan OutlineView::PlanDrop(const QMimeData *data, Qt::DropAction action, int row,
                                            TreeItem *parent) const
{
    DropPlan plan;
    TreeItem *dragged = DraggedItem(data);
    if (row < 0) {
        // Onto an item: what Paste allows, a node of the same kind takes the dragged one's data.
        // This window's own item does so only when copied (Ctrl held); moved, it goes between.
        const std::optional<std::int32_t> kind = QtPlatform::NodeKindOf(*data);
        if (!parent || !parent->GetNode() || !kind || *kind != parent->GetNode()->typeCode
            || parent == dragged || (dragged && action != Qt::CopyAction))
            return plan;
        plan.paste = true;
        plan.target = parent;
        return plan;
    }
    // Between items: what Move Up and Move Down allow, used as often as it takes.
    if (!dragged || action != Qt::MoveAction || dragged->Parent() != parent)
        return plan;
    const int to = row > dragged->Row() ? row - 1 : row;
    if (!doc.CanMoveToRow(dragged, to))
        return plan;
    plan.move = true;
    plan.target = dragged;
    plan.row = to;
    return plan;
}

bool OutlineView::Drop(const QMimeData *data, Qt::DropAction action, int row, TreeItem *parent,
                       bool drop)
{
    const DropPlan plan = PlanDrop(data, action, row, parent);
    if (!plan.move && !plan.paste)
        return false;
    if (!drop)
        return true;
    // Carried out once the drop has finished, so that no page's message runs inside it and no
    // item goes while the drag still holds it; the places stay valid until then.
    const ItemPath target = PathOf(plan.target);
    const int to = plan.row;
    if (plan.move) {
        QTimer::singleShot(0, this, [this, target, to] {
            if (TreeItem *item = ItemAt(doc.Tree(), target))
                doc.OnDropMove(item, to);
        });
    } else {
        const std::int32_t kind = *QtPlatform::NodeKindOf(*data);
        const std::vector<std::uint8_t> bytes = QtPlatform::NodeBytesOf(*data);
        QTimer::singleShot(0, this, [this, target, kind, bytes] {
            if (TreeItem *item = ItemAt(doc.Tree(), target))
                doc.OnDropPaste(item, kind, bytes);
        });
    }
    return true;
}

void OutlineView::startDrag(Qt::DropActions supportedActions)
{
    // The node goes as its pages last wrote it; a page refusing its values keeps it home.
    TreeItem *item = doc.Tree().Selected();
    if (!item || !item->GetNode() || !app.CommitPages())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(DragData(item));
    drag->setPixmap(
        model->data(model->IndexOf(item), Qt::DecorationRole).value<QIcon>().pixmap(16, 16));
    // Nothing is removed here when the drag ends as a move: the drop moved the item itself.
    drag->exec(supportedActions, Qt::MoveAction);
}

void OutlineView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    // Data from another designer is pasted, never moved: its source must keep its node.
    if (event->isAccepted() && !DraggedItem(event->mimeData()))
        event->setDropAction(Qt::CopyAction);
}

void OutlineView::dropEvent(QDropEvent *event)
{
    if (!DraggedItem(event->mimeData()))
        event->setDropAction(Qt::CopyAction);
    QTreeView::dropEvent(event);
}

void OutlineView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && runCommand) {
        runCommand(ID_EDIT_DELETE);
        return;
    }
    QTreeView::keyPressEvent(event);
}

} // namespace tickora
