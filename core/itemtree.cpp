#include "core/itemtree.h"

#include "core/zelobject.h"

#include <algorithm>

namespace tickora {

namespace {
// Distinct addresses that no real item can have.
TreeItem firstMarker[1] = {};
TreeItem lastMarker[1] = {};
} // namespace

TreeItem *const ItemTree::First = firstMarker;
TreeItem *const ItemTree::Last = lastMarker;

const std::vector<TreeItem *> &TreeItem::Siblings() const
{
    return parent ? parent->children : owner->topLevel;
}

int TreeItem::Row() const
{
    // The cached row is right unless an insert or removal before this item shifted it. A small
    // shift is found by looking next door; otherwise the whole sibling list is renumbered once,
    // so walks after a change stay linear and single edits cost no renumbering.
    const auto &siblings = Siblings();
    const int count = static_cast<int>(siblings.size());
    // A single insert or removal shifts a row by one; moving a node shifts it by up to two.
    for (int shift : {0, 1, -1, 2, -2}) {
        const int r = row + shift;
        if (r >= 0 && r < count && siblings[r] == this) {
            row = r;
            return row;
        }
    }
    for (std::size_t i = 0; i < siblings.size(); ++i)
        siblings[i]->row = static_cast<int>(i);
    return row;
}

TreeItem *TreeItem::FirstChild() const
{
    return children.empty() ? nullptr : children.front();
}

TreeItem *TreeItem::LastChild() const
{
    return children.empty() ? nullptr : children.back();
}

TreeItem *TreeItem::Child(int r) const
{
    return r >= 0 && r < ChildCount() ? children[r] : nullptr;
}

TreeItem *TreeItem::NextSibling() const
{
    const auto &siblings = Siblings();
    const std::size_t next = static_cast<std::size_t>(Row()) + 1;
    return next < siblings.size() ? siblings[next] : nullptr;
}

TreeItem *TreeItem::PrevSibling() const
{
    const int r = Row();
    return r > 0 ? Siblings()[r - 1] : nullptr;
}

ItemTree::ItemTree() = default;

ItemTree::~ItemTree()
{
    // Observers may already be gone when the tree dies with its document.
    observers.clear();
    Clear();
}

TreeItem *ItemTree::RootItem() const
{
    return topLevel.empty() ? nullptr : topLevel.front();
}

int ItemTree::TopLevelCount() const
{
    return static_cast<int>(topLevel.size());
}

TreeItem *ItemTree::TopLevelItem(int r) const
{
    return r >= 0 && r < TopLevelCount() ? topLevel[r] : nullptr;
}

std::vector<TreeItem *> &ItemTree::SiblingsOf(TreeItem *parent)
{
    return parent ? parent->children : topLevel;
}

const std::vector<TreeItem *> &ItemTree::SiblingsOf(const TreeItem *parent) const
{
    return parent ? parent->children : topLevel;
}

TreeItem *ItemTree::Insert(const std::string &label, int image, TreeItem *parent, TreeItem *after,
                           std::unique_ptr<ZelObject> node)
{
    auto &siblings = SiblingsOf(parent);
    int r;
    if (after == First)
        r = 0;
    else if (after == Last || after == nullptr || after->parent != parent || after->owner != this)
        r = static_cast<int>(siblings.size());
    else
        r = after->Row() + 1;

    auto *item = new TreeItem;
    item->owner = this;
    item->parent = parent;
    item->row = r;
    item->label = label;
    item->image = image;
    item->selectedImage = image;
    item->node = std::move(node);

    for (ItemTreeObserver *o : observers)
        o->ItemAboutToBeInserted(parent, r);
    siblings.insert(siblings.begin() + r, item);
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
        if (s == item) {
            selected = nullptr;
            for (ItemTreeObserver *o : observers)
                o->SelectionChanged(nullptr);
            break;
        }
    }
    TreeItem *parent = item->parent;
    auto &siblings = SiblingsOf(parent);
    const int r = item->Row();
    for (ItemTreeObserver *o : observers)
        o->ItemAboutToBeRemoved(item);
    TreeItem *doomed = siblings[r];
    siblings.erase(siblings.begin() + r);
    for (ItemTreeObserver *o : observers)
        o->ItemRemoved(parent, r);
    Destroy({doomed});
}

void ItemTree::Destroy(std::vector<TreeItem *> pending)
{
    // Iterative, so that a deep subtree cannot exhaust the stack.
    while (!pending.empty()) {
        TreeItem *current = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), current->children.begin(), current->children.end());
        current->children.clear();
        delete current;
    }
}

void ItemTree::Clear()
{
    for (ItemTreeObserver *o : observers)
        o->AboutToClear();
    selected = nullptr;
    std::vector<TreeItem *> all = std::move(topLevel);
    topLevel.clear();
    Destroy(std::move(all));
    for (ItemTreeObserver *o : observers)
        o->Cleared();
}

std::unique_ptr<ZelObject> ItemTree::TakeNode(TreeItem *item)
{
    return item ? std::move(item->node) : nullptr;
}

void ItemTree::SetNode(TreeItem *item, std::unique_ptr<ZelObject> node)
{
    if (item)
        item->node = std::move(node);
}

void ItemTree::SetLabel(TreeItem *item, const std::string &label)
{
    if (!item || item->label == label)
        return;
    item->label = label;
    for (ItemTreeObserver *o : observers)
        o->ItemChanged(item);
}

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

void ItemTree::Select(TreeItem *item)
{
    if (item == selected)
        return;
    selected = item;
    for (ItemTreeObserver *o : observers)
        o->SelectionChanged(item);
}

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
    if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
        observers.push_back(observer);
}

void ItemTree::RemoveObserver(ItemTreeObserver *observer)
{
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

} // namespace tickora
