#pragma once
// The children of one tree item, in order. They are kept in chunks of a few hundred, so that
// inserting or removing a child among 100,000 siblings shifts one chunk, not the whole list,
// while the row of an item and the item at a row are still found at once.

#include <memory>
#include <vector>

namespace tickora {

class TreeItem;

// One run of consecutive siblings; `start` is the row of its first item.
struct ItemListChunk {
    std::vector<TreeItem *> items;
    int start = 0;
    int index = 0; // position among the list's chunks
};

class ItemList
{
public:
    ItemList() = default;
    ItemList(const ItemList &) = delete;
    ItemList &operator=(const ItemList &) = delete;

    int Size() const { return count; }
    bool Empty() const { return count == 0; }
    TreeItem *At(int row) const; // nullptr outside 0..Size()-1
    TreeItem *Front() const;
    TreeItem *Back() const;
    TreeItem *Next(const TreeItem *item) const;
    TreeItem *Prev(const TreeItem *item) const;
    int RowOf(const TreeItem *item) const;

    void Insert(int row, TreeItem *item); // a row past the end appends
    void Erase(TreeItem *item);           // the item must be in this list
    std::vector<TreeItem *> TakeAll();    // empties the list; the items in order

private:
    ItemListChunk *ChunkAt(int row) const;
    int IndexInChunk(const TreeItem *item) const;
    void Split(ItemListChunk *chunk);

    std::vector<std::unique_ptr<ItemListChunk>> chunks; // never holds an empty chunk
    int count = 0;
};

} // namespace tickora
