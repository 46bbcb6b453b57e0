// The document's side of the edit history: the bytes a step keeps of a node, the places it finds
// items at again, the moves a drag may make, and what follows a step taken back or made again.
#include "content/document.h"

#include "content/application.h"
#include "content/nodereading.h"
#include "core/archivereader.h"
#include "core/archivewriter.h"
#include "core/nodekindregistry.h"

namespace tickora {

// Searches depth first with an explicit stack rather than recursion. Top-level items go on in
// reverse, and each item's children go on last to first, so items are popped in the tree's display
// order. The first item holding `node` is returned; a null node, or one in no item, gives null.
TreeItem *Document::ItemOf(const Node *node) const
{
    if (!node)
        return nullptr;
    std::vector<TreeItem *> stack;
    for (int i = tree.TopLevelCount() - 1; i >= 0; --i)
        stack.push_back(tree.TopLevelItem(i));
    while (!stack.empty()) {
        TreeItem *item = stack.back();
        stack.pop_back();
        if (item->GetNode() == node)
            return item;
        for (TreeItem *child = item->LastChild(); child; child = child->PrevSibling())
            stack.push_back(child);
    }
    return nullptr;
}

void Document::Record(std::unique_ptr<DocumentEdit> edit, const ItemPath &selectionBefore)
{
    // Nothing is recorded without an edit or while recording is off; otherwise the recorder takes
    // ownership of the edit.
    if (!edit || !Recording())
        return;
    edit->selectionBefore = selectionBefore;
    // The selection after the step is read from the tree now, so callers must have finished
    // changing the tree and the selection first.
    edit->selectionAfter = PathOf(tree.Selected());
    recorder->Record(std::move(edit));
}

std::string Document::KindName(const Node &node) const
{
    // An unregistered type code falls back to "Node". A registered action kind gets " Action"
    // after its name, so a kind named "Sound" with `action` set reads "Sound Action".
    const NodeKind *kind = NodeKindRegistry::Global().Find(node.typeCode);
    if (!kind)
        return "Node";
    return kind->action ? kind->name + " Action" : kind->name;
}

std::vector<std::uint8_t> Document::NodeBytes(TreeItem *item, bool withChildren)
{
    ArchiveWriter ar;
    item->GetNode()->Serialize(ar);
    // The children follow in the same block form a saved file uses, so `ReadChildren` can read
    // them back.
    if (withChildren)
        WriteChildren(ar, item);
    return ar.TakeBytes();
}

// Only the node's own fields are written, with no children block, for use with the single-node
// `RestoreNodeBytes`.
std::vector<std::uint8_t> Document::NodeBytes(Node &node)
{
    ArchiveWriter ar;
    node.Serialize(ar);
    return ar.TakeBytes();
}

void Document::RestoreNodeBytes(Node &node, const std::vector<std::uint8_t> &bytes)
{
    // The bytes were written in the current layout, whatever file was opened last.
    CurrentLayoutScope layout(*this);
    ArchiveReader ar(bytes);
    node.Serialize(ar);
}

void Document::RestoreNodeBytes(TreeItem *item, const std::vector<std::uint8_t> &bytes,
                                bool withChildren)
{
    Node *node = item->GetNode();
    if (!node)
        return;
    CurrentLayoutScope layout(*this);
    ArchiveReader ar(bytes);
    // The item's existing subtree is deleted before reading, so the children read back do not join
    // the old ones.
    if (withChildren)
        DeleteNode(item, true);
    node->Serialize(ar);
    if (withChildren) {
        // The depth handed to `ReadChildren` is the item's path length, the same depth its
        // children would have when a file is read.
        ReadChildren(ar, item, static_cast<int>(PathOf(item).size()));
        tree.Expand(item);
    }
    // An empty name leaves the label as it is; the label changes only when the restored name
    // differs.
    if (!node->name.empty() && node->name != item->Label())
        tree.SetLabel(item, node->name);
}

TreeItem *Document::InsertNodeBytes(const ItemPath &path, std::int32_t code,
                                    const std::vector<std::uint8_t> &bytes)
{
    if (path.empty())
        return nullptr;
    // The last path entry is the row, and the rest leads to the parent. A one-entry path means a
    // top-level item with no parent item.
    const ItemPath parentPath(path.begin(), path.end() - 1);
    TreeItem *parentItem = parentPath.empty() ? nullptr : ItemAt(tree, parentPath);
    if (!parentPath.empty() && !parentItem)
        return nullptr;
    const int row = path.back();
    TreeItem *after = ItemTree::First;
    // Row 0 inserts first. Any other row inserts after the sibling at row - 1, which must exist.
    // For the path {2, 0, 3}, the node goes under the item at {2, 0}, after its child 2.
    if (row > 0) {
        after = parentItem
            ? (row - 1 < parentItem->ChildCount() ? parentItem->Child(row - 1) : nullptr)
            : (row - 1 < tree.TopLevelCount() ? tree.TopLevelItem(row - 1) : nullptr);
        if (!after)
            return nullptr;
    }
    std::unique_ptr<Node> node = CreateObject(parentItem ? parentItem->GetNode() : nullptr, code);
    if (!node)
        return nullptr;
    CurrentLayoutScope layout(*this);
    ArchiveReader ar(bytes);
    node->Serialize(ar);
    // A node whose fields fail to read is dropped before it reaches the tree; its children are
    // read only after it is inserted.
    if (!ar.Ok())
        return nullptr;
    TreeItem *item = InsertNode(node.release(), parentItem, after);
    ReadChildren(ar, item, static_cast<int>(path.size()));
    return item;
}

bool Document::CanMoveToRow(const TreeItem *item, int row) const
{
    const Node *node = item ? item->GetNode() : nullptr;
    if (!node || !node->Capabilities().canMove)
        return false;
    const TreeItem *parent = item->Parent();
    const int count = parent ? parent->ChildCount() : tree.TopLevelCount();
    const int from = item->Row();
    // The target row must lie within the current parent's children and differ from the item's own
    // row.
    if (row < 0 || row >= count || row == from)
        return false;
    if (!node->Capabilities().groupedByType)
        return true;
    // Each Move Up or Move Down passes one sibling, which must be of the node's kind.
    const int step = row < from ? -1 : 1;
    // The loop checks every sibling from the one next to the item up to and including the target
    // row. Moving from row 1 to row 3 checks rows 2 and 3.
    for (int r = from + step; r != row + step; r += step) {
        const TreeItem *sibling = parent ? parent->Child(r) : tree.TopLevelItem(r);
        if (!sibling->GetNode() || sibling->GetNode()->typeCode != node->typeCode)
            return false;
    }
    return true;
}

void Document::MoveToRow(TreeItem *item, int row)
{
    const int from = item->Row();
    if (row == from)
        return;
    TreeItem *parent = item->Parent();
    auto sibling = [&](int r) { return parent ? parent->Child(r) : tree.TopLevelItem(r); };
    // The moved item lands after `after` once it has left its old place.
    TreeItem *after = row < from ? (row == 0 ? ItemTree::First : sibling(row - 1)) : sibling(row);
    MoveNode(item, after);
}

void Document::Settle(const ItemPath &selection)
{
    // The selection is restored only if its path still leads to an item.
    if (TreeItem *item = ItemAt(tree, selection))
        tree.Select(item);
    RefreshLabels();
    // The live preview and the window hear of the change as of any other.
    SetModifiedFlag(true);
    app.RefreshPages();
}

bool Document::OnDropMove(TreeItem *item, int row)
{
    if (!CanMoveToRow(item, row))
        return false;
    const ItemPath before = PathOf(tree.Selected());
    const int from = item->Row();
    MoveToRow(item, row);
    // The edit is recorded for the item selected after the move, with its original row, and only
    // while recording.
    if (TreeItem *moved = tree.Selected(); moved && Recording())
        Record(MoveEdit("Move " + KindName(*moved->GetNode()), moved, from), before);
    return true;
}

bool Document::OnDropPaste(TreeItem *target, std::int32_t code,
                           const std::vector<std::uint8_t> &bytes)
{
    // Pending property page values are committed first; a page that refuses its value stops the
    // paste.
    if (!app.CommitPages())
        return false;
    // A paste is accepted only onto a node whose type code matches the dragged data's type code.
    if (!target || !target->GetNode() || target->GetNode()->typeCode != code)
        return false;
    return PasteOnto(target, bytes, "Paste " + KindName(*target->GetNode()));
}

} // namespace tickora
