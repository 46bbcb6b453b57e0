/*
 * Holds a tree of TreeItem objects, each with its tree, its parent, a children list made on first
 * use and an optional Node whose name it can show. Every label is either a copy owned by the item
 * or read straight from its node's name, whose `shownBy` then points back at that one item;
 * KeepLabel and FollowName move an item between these two states. ItemTree makes every change and
 * tells each observer before and after it, detaches a deleted subtree before destroying it, and
 * tracks the one selected item.
 */
#include "core/itemtree.h"

#include "core/node.h"

#include <algorithm>

namespace tickora {

namespace {
// Distinct addresses that no real item can have.
TreeItem firstMarker[1] = {};
// First and Last are `after` values for Insert: at the front, or at the end.
TreeItem lastMarker[1] = {};
} // namespace

TreeItem *const ItemTree::First = firstMarker;
TreeItem *const ItemTree::Last = lastMarker;

// An item without a parent lies in its tree's top-level list.
const ItemList &TreeItem::Siblings() const
{
    return parent ? parent->Children() : owner->topLevel;
}

namespace {
// The children of every item that has none; at namespace scope, so that asking for it is not a
// guarded static's check on every step through a large tree.
const ItemList noChildren;
} // namespace

const ItemList &TreeItem::Children() const
{
    return children ? *children : noChildren;
}

// `shownBy` is reset only when this item is the one reading the name, which it is exactly when it
// has no label of its own.
TreeItem::~TreeItem()
{
    // The node goes with the item: nothing to keep.
    if (node && !ownLabel)
        node->name.shownBy = nullptr;
}

// The own copy wins, then the node's name; an item with neither shows an empty label.
std::string TreeItem::Label() const
{
    if (ownLabel)
        return *ownLabel;
    return node ? node->name.str() : std::string();
}

int TreeItem::Row() const
{
    return Siblings().RowOf(this);
}

TreeItem *TreeItem::FirstChild() const
{
    return Children().Front();
}

TreeItem *TreeItem::LastChild() const
{
    return Children().Back();
}

TreeItem *TreeItem::Child(int r) const
{
    return Children().At(r);
}

TreeItem *TreeItem::NextSibling() const
{
    return Siblings().Next(this);
}

TreeItem *TreeItem::PrevSibling() const
{
    return Siblings().Prev(this);
}

ItemTree::ItemTree() = default;

ItemTree::~ItemTree()
{
    // Observers may already be gone when the tree dies with its document.
    observers.clear();
    // Clear then runs with no observer left to tell.
    Clear();
}

TreeItem *ItemTree::RootItem() const
{
    return topLevel.Front();
}

int ItemTree::TopLevelCount() const
{
    return topLevel.Size();
}

TreeItem *ItemTree::TopLevelItem(int r) const
{
    return topLevel.At(r);
}

// Unlike the const overload, which answers with the shared empty list, this one makes a children
// list the first time a parent needs one.
ItemList &ItemTree::SiblingsOf(TreeItem *parent)
{
    if (!parent)
        return topLevel;
    if (!parent->children)
        parent->children = std::make_unique<ItemList>();
    return *parent->children;
}

const ItemList &ItemTree::SiblingsOf(const TreeItem *parent) const
{
    return parent ? parent->Children() : topLevel;
}

// The row is 0 for First; Last, null, or an `after` that is not a child of `parent` in this tree
// appends; otherwise it is after's row plus one, so an `after` at row 3 puts the new item at row
// 4.
TreeItem *ItemTree::Insert(std::string_view label, int image, TreeItem *parent, TreeItem *after,
                           std::unique_ptr<Node> node)
{
    auto &siblings = SiblingsOf(parent);
    int r;
    if (after == First)
        r = 0;
    else if (after == Last || after == nullptr || after->parent != parent || after->owner != this)
        r = siblings.Size();
    else
        r = after->Row() + 1;

    auto *item = new TreeItem;
    item->owner = this;
    item->parent = parent;
    item->image = image;
    item->selectedImage = image;
    // A node's name is read by at most one item; an item whose label differs from the name, or
    // whose node's name is already shown elsewhere, keeps its own copy.
    item->node = std::move(node);
    // The label is the node's name, unless it differs (or another item already shows it).
    if (item->node && !item->node->name.shownBy && label == item->node->name.view())
        item->node->name.shownBy = item;
    else
        item->ownLabel = std::make_unique<std::string>(label);

    // Observers hear the parent and row before the list changes and the new item after, so the
    // first call still sees the old rows.
    for (ItemTreeObserver *o : observers)
        o->ItemAboutToBeInserted(parent, r);
    siblings.Insert(r, item);
    for (ItemTreeObserver *o : observers)
        o->ItemInserted(item);
    return item;
}

void ItemTree::Delete(TreeItem *item)
{
    if (!item)
        return;
    // Forget the selection first when it lies in the doomed subtree.
    for (TreeItem *s = selected; s; s = s->parent) {
        // Walking up from the selection through its parents meets `item` only when the selection
        // is `item` or lies inside its subtree.
        if (s == item) {
            selected = nullptr;
            for (ItemTreeObserver *o : observers)
                o->SelectionChanged(nullptr);
            break;
        }
    }
    TreeItem *parent = item->parent;
    auto &siblings = SiblingsOf(parent);
    // The row is taken before Erase, because the erased item no longer has a chunk to give it.
    const int r = item->Row();
    for (ItemTreeObserver *o : observers)
        o->ItemAboutToBeRemoved(item);
    siblings.Erase(item);
    for (ItemTreeObserver *o : observers)
        o->ItemRemoved(parent, r);
    // The subtree is freed only after it is out of the list and every observer has heard of its
    // removal.
    Destroy({item});
}

// Children are moved onto `pending` before their parent is deleted, and each is deleted in a later
// pass, so no deletion recurses.
void ItemTree::Destroy(std::vector<TreeItem *> pending)
{
    // Iterative, so that a deep subtree cannot exhaust the stack.
    while (!pending.empty()) {
        TreeItem *current = pending.back();
        pending.pop_back();
        if (current->children) {
            std::vector<TreeItem *> children = current->children->TakeAll();
            pending.insert(pending.end(), children.begin(), children.end());
        }
        delete current;
    }
}

// The selection is dropped here without a SelectionChanged call; observers hear only AboutToClear
// and Cleared.
void ItemTree::Clear()
{
    for (ItemTreeObserver *o : observers)
        o->AboutToClear();
    selected = nullptr;
    Destroy(topLevel.TakeAll());
    for (ItemTreeObserver *o : observers)
        o->Cleared();
}

// The current name becomes a copy and the node forgets the item, so later changes to that node's
// name leave this label as it is.
void ItemTree::KeepLabel(TreeItem *item)
{
    if (item->ownLabel || !item->node)
        return;
    item->ownLabel = std::make_unique<std::string>(item->node->name.view());
    item->node->name.shownBy = nullptr;
}

// The reverse of KeepLabel: an own label equal to the node's name is dropped, and the item reads
// the name again, unless another item already shows it.
void ItemTree::FollowName(TreeItem *item)
{
    Node *node = item->node.get();
    if (item->ownLabel && node && !node->name.shownBy && *item->ownLabel == node->name.view()) {
        item->ownLabel.reset();
        node->name.shownBy = item;
    }
}

// The item keeps its label as a copy and is left without a node; the returned node's name is shown
// by no item.
std::unique_ptr<Node> ItemTree::TakeNode(TreeItem *item)
{
    if (!item)
        return nullptr;
    KeepLabel(item);
    return std::move(item->node);
}

// The old node is released from the item before it is replaced, and the new node's name is read
// only if it matches the label.
void ItemTree::SetNode(TreeItem *item, std::unique_ptr<Node> node)
{
    if (!item)
        return;
    KeepLabel(item);
    item->node = std::move(node);
    FollowName(item);
}

// An unchanged label changes nothing and tells no observer. A label set back to the node's name
// makes the item read that name again through FollowName.
void ItemTree::SetLabel(TreeItem *item, const std::string &label)
{
    if (!item || item->Label() == label)
        return;
    auto copy = std::make_unique<std::string>(label);
    if (!item->ownLabel && item->node)
        item->node->name.shownBy = nullptr;
    item->ownLabel = std::move(copy);
    FollowName(item);
    for (ItemTreeObserver *o : observers)
        o->ItemChanged(item);
}

// Observers are told even when the images are unchanged.
void ItemTree::SetImage(TreeItem *item, int image, int selectedImage)
{
    if (!item)
        return;
    item->image = image;
    item->selectedImage = selectedImage;
    for (ItemTreeObserver *o : observers)
        o->ItemChanged(item);
}

void ItemTree::SetState(TreeItem *item, unsigned state)
{
    if (!item)
        return;
    item->state = state;
    for (ItemTreeObserver *o : observers)
        o->ItemChanged(item);
}

// Selecting the current item tells nobody; null clears the selection.
void ItemTree::Select(TreeItem *item)
{
    if (item == selected)
        return;
    selected = item;
    for (ItemTreeObserver *o : observers)
        o->SelectionChanged(item);
}

// Only sets the flag; nothing here ever clears it.
void ItemTree::Expand(TreeItem *item)
{
    if (!item)
        return;
    item->expanded = true;
    for (ItemTreeObserver *o : observers)
        o->ItemExpanded(item);
}

void ItemTree::AddObserver(ItemTreeObserver *observer)
{
    // A null or already-added observer is ignored, so each observer is told of each change once.
    if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
        observers.push_back(observer);
}

void ItemTree::RemoveObserver(ItemTreeObserver *observer)
{
    // Removing an observer that was never added does nothing.
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

} // namespace tickora
