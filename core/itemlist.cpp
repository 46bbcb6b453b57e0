/*
 * Keeps a sequence of TreeItem pointers in ordered chunks, each recording its first row and its
 * position in the chunk vector, while every item points back at its chunk and caches its index in
 * it. A lookup by row binary-searches the chunk starts; a lookup by item follows the back pointer
 * and repairs the cached index lazily. Insert and Erase edit one chunk and then move the start of
 * every later chunk; Insert halves a chunk that grows past kChunkMax and Erase drops a chunk that
 * empties, so no chunk is empty and each `index` equals its position.
 */
#include "core/itemlist.h"

#include "core/itemtree.h"

#include <algorithm>

namespace tickora {

namespace {
// Big enough that a list rarely has more than a few hundred chunks, small enough that shifting
// one chunk costs next to nothing.
const std::size_t kChunkMax = 512;
} // namespace

// Needs a row in 0..Size()-1. The first chunk always starts at row 0, so upper_bound never returns
// begin() and `it - 1` is valid. Example: starts 0, 512, 1024 and row 700 give the chunk at 1024,
// minus one, the chunk starting at 512.
ItemListChunk *ItemList::ChunkAt(int row) const
{
    // The last chunk whose first row is at or before `row`.
    auto it = std::upper_bound(
        chunks.begin(), chunks.end(), row,
        [](int r, const std::unique_ptr<ItemListChunk> &c) { return r < c->start; });
    return (*(it - 1)).get();
}

TreeItem *ItemList::At(int row) const
{
    if (row < 0 || row >= count)
        return nullptr;
    ItemListChunk *chunk = ChunkAt(row);
    return chunk->items[static_cast<std::size_t>(row - chunk->start)];
}

TreeItem *ItemList::Front() const
{
    // Front and Back can read the chunk ends directly because no chunk is ever empty.
    return chunks.empty() ? nullptr : chunks.front()->items.front();
}

TreeItem *ItemList::Back() const
{
    return chunks.empty() ? nullptr : chunks.back()->items.back();
}

// Example: an item cached at 5, after one sibling is inserted at 2 in its chunk, now sits at 6 and
// is found by the +1 probe.
int ItemList::IndexInChunk(const TreeItem *item) const
{
    // The cached index is right unless a neighbour came or went before the item; a single
    // change shifts it by one, anything else renumbers the chunk once.
    const auto &items = item->chunk->items;
    const int n = static_cast<int>(items.size());
    for (int shift : {0, 1, -1}) {
        const int i = item->indexInChunk + shift;
        if (i >= 0 && i < n && items[static_cast<std::size_t>(i)] == item) {
            item->indexInChunk = i;
            return i;
        }
    }
    // One pass over the chunk fixes every cached index in it, so its other items are found by the
    // first probe afterwards.
    for (int i = 0; i < n; ++i)
        items[static_cast<std::size_t>(i)]->indexInChunk = i;
    return item->indexInChunk;
}

int ItemList::RowOf(const TreeItem *item) const
{
    return item->chunk->start + IndexInChunk(item);
}

TreeItem *ItemList::Next(const TreeItem *item) const
{
    const ItemListChunk *chunk = item->chunk;
    const std::size_t i = static_cast<std::size_t>(IndexInChunk(item)) + 1;
    if (i < chunk->items.size())
        return chunk->items[i];
    // A chunk's `index` is its position in `chunks`, so the following chunk is reached without a
    // search.
    const std::size_t next = static_cast<std::size_t>(chunk->index) + 1;
    return next < chunks.size() ? chunks[next]->items.front() : nullptr;
}

TreeItem *ItemList::Prev(const TreeItem *item) const
{
    const ItemListChunk *chunk = item->chunk;
    const int i = IndexInChunk(item);
    if (i > 0)
        return chunk->items[static_cast<std::size_t>(i - 1)];
    return chunk->index > 0 ? chunks[static_cast<std::size_t>(chunk->index - 1)]->items.back()
                            : nullptr;
}

// Any row below 0 or at or past Size() appends to the last chunk; the list never owns or frees the
// items it holds.
void ItemList::Insert(int row, TreeItem *item)
{
    if (chunks.empty())
        chunks.push_back(std::make_unique<ItemListChunk>());
    ItemListChunk *chunk;
    int pos;
    if (row < 0 || row >= count) {
        chunk = chunks.back().get();
        pos = static_cast<int>(chunk->items.size());
    } else {
        chunk = ChunkAt(row);
        pos = row - chunk->start;
    }
    chunk->items.insert(chunk->items.begin() + pos, item);
    item->chunk = chunk;
    item->indexInChunk = pos;
    ++count;
    // Each later chunk's first row moves down by one; the cost grows with the number of chunks,
    // not of items.
    for (std::size_t j = static_cast<std::size_t>(chunk->index) + 1; j < chunks.size(); ++j)
        ++chunks[j]->start;
    // A chunk reaching 513 items is split into 256 and 257.
    if (chunk->items.size() > kChunkMax)
        Split(chunk);
}

// Example: 513 items at start 1000 keep 256 here, and the fresh chunk takes 257 starting at row
// 1256. Only the moved items need a new chunk pointer and index, while every chunk after the
// insertion point is renumbered.
void ItemList::Split(ItemListChunk *chunk)
{
    auto fresh = std::make_unique<ItemListChunk>();
    const std::size_t half = chunk->items.size() / 2;
    fresh->items.assign(chunk->items.begin() + static_cast<std::ptrdiff_t>(half),
                        chunk->items.end());
    chunk->items.resize(half);
    fresh->start = chunk->start + static_cast<int>(half);
    for (std::size_t i = 0; i < fresh->items.size(); ++i) {
        fresh->items[i]->chunk = fresh.get();
        fresh->items[i]->indexInChunk = static_cast<int>(i);
    }
    const std::size_t at = static_cast<std::size_t>(chunk->index) + 1;
    chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(at), std::move(fresh));
    for (std::size_t j = at; j < chunks.size(); ++j)
        chunks[j]->index = static_cast<int>(j);
}

// The item's chunk pointer is cleared but the item itself is not freed; when its chunk empties,
// that chunk is removed and the later chunks are renumbered.
void ItemList::Erase(TreeItem *item)
{
    ItemListChunk *chunk = item->chunk;
    const int pos = IndexInChunk(item);
    chunk->items.erase(chunk->items.begin() + pos);
    item->chunk = nullptr;
    --count;
    for (std::size_t j = static_cast<std::size_t>(chunk->index) + 1; j < chunks.size(); ++j)
        --chunks[j]->start;
    if (chunk->items.empty()) {
        const std::size_t at = static_cast<std::size_t>(chunk->index);
        chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t j = at; j < chunks.size(); ++j)
            chunks[j]->index = static_cast<int>(j);
    }
}

// Each item loses its chunk pointer before the chunks are freed, and the items come back in row
// order; the caller then holds them.
std::vector<TreeItem *> ItemList::TakeAll()
{
    std::vector<TreeItem *> all;
    all.reserve(static_cast<std::size_t>(count));
    for (const auto &chunk : chunks) {
        for (TreeItem *item : chunk->items) {
            item->chunk = nullptr;
            all.push_back(item);
        }
    }
    chunks.clear();
    count = 0;
    return all;
}

} // namespace tickora
