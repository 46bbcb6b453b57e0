/*
 * Tree edits are recorded by place, not by pointer. PathOf turns an item into its row at each
 * level from the top, and ItemAt walks those rows back down. Each edit class keeps a path plus the
 * bytes or rows it needs. Undo and Redo hold a Document::ReplayScope around the subclass's
 * TakeBack or MakeAgain, then settle the selection stored for that direction. The
 * anonymous-namespace classes are reached from outside only through the four factory functions.
 */
#include "content/documentedit.h"

#include "content/application.h"
#include "content/document.h"
#include "core/itemtree.h"
#include "core/node.h"

namespace tickora {

// Walks up through Parent(), inserting each Row() at the front so the top-level row comes first.
// For example, the third child of the second top-level item gives {1, 2}. A null item gives an
// empty path.
ItemPath PathOf(const TreeItem *item)
{
    ItemPath path;
    for (; item; item = item->Parent())
        path.insert(path.begin(), item->Row());
    return path;
}

// Each row is checked against the count at its own level, so a path that no longer fits returns
// nullptr instead of indexing out of range. An empty path also returns nullptr.
TreeItem *ItemAt(const ItemTree &tree, const ItemPath &path)
{
    TreeItem *item = nullptr;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int row = path[i];
        // At i == 0 item is still null, so the count has to come from the tree; deeper levels use
        // the item found one step earlier.
        const int count = i == 0 ? tree.TopLevelCount() : item->ChildCount();
        if (row < 0 || row >= count)
            return nullptr;
        item = i == 0 ? tree.TopLevelItem(row) : item->Child(row);
    }
    return item;
}

void DocumentEdit::Undo(Document &doc)
{
    Document::ReplayScope replay(doc);
    TakeBack(doc);
    // Undo ends on the selection from before the step, and Redo on the selection from after it.
    doc.Settle(selectionBefore);
}

void DocumentEdit::Redo(Document &doc)
{
    Document::ReplayScope replay(doc);
    MakeAgain(doc);
    doc.Settle(selectionAfter);
}

namespace {

class SubtreeEdit : public DocumentEdit
{
public:
    SubtreeEdit(std::string text, const TreeItem *item, std::vector<std::uint8_t> bytes,
                bool inserted)
        : DocumentEdit(std::move(text)),
          path(PathOf(item)),
          code(item->GetNode()->typeCode),
          bytes(std::move(bytes)),
          inserted(inserted)
    {
    }

protected:
    // An insertion is undone by removing and redone by inserting, and a removal the reverse, so
    // one class serves both.
    void TakeBack(Document &doc) override { inserted ? Remove(doc) : Insert(doc); }
    void MakeAgain(Document &doc) override { inserted ? Insert(doc) : Remove(doc); }

private:
    // Rebuilds the subtree at the recorded path from its bytes and the type code taken when the
    // edit was made.
    void Insert(Document &doc) { doc.InsertNodeBytes(path, code, bytes); }
    void Remove(Document &doc)
    {
        // When nothing is at the path, the removal does nothing.
        if (TreeItem *item = ItemAt(doc.Tree(), path))
            doc.DeleteNode(item, false);
    }

    ItemPath path;
    std::int32_t code;
    std::vector<std::uint8_t> bytes;
    bool inserted;
};

class RowMoveEdit : public DocumentEdit
{
public:
    // Must be built after the move, because to is read from the item's current row and fromRow is
    // where it was.
    RowMoveEdit(std::string text, const TreeItem *item, int fromRow)
        : DocumentEdit(std::move(text)),
          parent(PathOf(item->Parent())),
          from(fromRow),
          to(item->Row())
    {
    }

protected:
    void TakeBack(Document &doc) override { Move(doc, to, from); }
    void MakeAgain(Document &doc) override { Move(doc, from, to); }

private:
    // Finds the item at row under the recorded parent and moves it to newRow. For example, a move
    // from 0 to 3 is undone by taking the item now at 3 back to 0.
    void Move(Document &doc, int row, int newRow)
    {
        ItemPath at = parent;
        at.push_back(row);
        if (TreeItem *item = ItemAt(doc.Tree(), at))
            doc.MoveToRow(item, newRow);
    }

    ItemPath parent;
    int from;
    int to;
};

class NodeDataEdit : public DocumentEdit
{
public:
    NodeDataEdit(std::string text, const TreeItem *item, std::vector<std::uint8_t> before,
                 std::vector<std::uint8_t> after, bool withChildren)
        : DocumentEdit(std::move(text)),
          path(PathOf(item)),
          before(std::move(before)),
          after(std::move(after)),
          withChildren(withChildren)
    {
    }

protected:
    void TakeBack(Document &doc) override { Restore(doc, before); }
    void MakeAgain(Document &doc) override { Restore(doc, after); }

private:
    // withChildren decides whether restoring the bytes also replaces the item's children.
    void Restore(Document &doc, const std::vector<std::uint8_t> &bytes)
    {
        if (TreeItem *item = ItemAt(doc.Tree(), path))
            doc.RestoreNodeBytes(item, bytes, withChildren);
    }

    ItemPath path;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;
    bool withChildren;
};

} // namespace

std::unique_ptr<DocumentEdit> InsertionEdit(std::string text, const TreeItem *item,
                                            std::vector<std::uint8_t> bytes)
{
    return std::make_unique<SubtreeEdit>(std::move(text), item, std::move(bytes), true);
}

std::unique_ptr<DocumentEdit> RemovalEdit(std::string text, const TreeItem *item,
                                          std::vector<std::uint8_t> bytes)
{
    return std::make_unique<SubtreeEdit>(std::move(text), item, std::move(bytes), false);
}

std::unique_ptr<DocumentEdit> MoveEdit(std::string text, const TreeItem *item, int fromRow)
{
    return std::make_unique<RowMoveEdit>(std::move(text), item, fromRow);
}

std::unique_ptr<DocumentEdit> ReplacementEdit(std::string text, const TreeItem *item,
                                              std::vector<std::uint8_t> before,
                                              std::vector<std::uint8_t> after, bool withChildren)
{
    return std::make_unique<NodeDataEdit>(std::move(text), item, std::move(before),
                                          std::move(after), withChildren);
}

} // namespace tickora
