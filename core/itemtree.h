#pragma once
// The item tree: the order and nesting of a project's nodes. Every item carries exactly one node
// and owns it. The outline's Qt model observes this tree and mirrors it item for item; no Qt type
// crosses this header.

#include "core/itemlist.h"
#include "core/nodearena.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tickora {

class Node;
class ItemTree;

class TreeItem : public ArenaObject
{
public:
    TreeItem() = default;
    ~TreeItem();
    TreeItem(const TreeItem &) = delete;
    TreeItem &operator=(const TreeItem &) = delete;

    TreeItem *Parent() const { return parent; } // nullptr for top-level items
    TreeItem *FirstChild() const;
    TreeItem *LastChild() const;
    TreeItem *NextSibling() const;
    TreeItem *PrevSibling() const;
    int ChildCount() const { return children ? children->Size() : 0; }
    TreeItem *Child(int row) const;
    int Row() const; // position among its siblings

    // The node's name, unless the item was given a label of its own or kept what it showed
    // when the name changed.
    // A copy: what it shows may lie in the node's arena.
    std::string Label() const;
    int Image() const { return image; }
    int SelectedImage() const { return selectedImage; }
    unsigned State() const { return state; }
    bool IsExpanded() const { return expanded; }
    Node *GetNode() const { return node.get(); }

private:
    friend class ItemTree;
    friend class ItemList;
    const ItemList &Siblings() const;
    const ItemList &Children() const;
    ItemTree *owner = nullptr;
    TreeItem *parent = nullptr;
    // Owned; the tree frees them. Made with the first child: most items never have one.
    std::unique_ptr<ItemList> children;
    ItemListChunk *chunk = nullptr; // where this item sits among its siblings
    mutable int indexInChunk = 0;   // cached; checked on every use
    // Null while the label is the node's name (see NodeName), which is how a tree read from a
    // file holds every text once.
    std::unique_ptr<std::string> ownLabel;
    int image = 0;
    int selectedImage = 0;
    unsigned state = 0;
    bool expanded = false;
    std::unique_ptr<Node> node;
};

// Told of every change, so a view can follow the tree exactly.
class ItemTreeObserver
{
public:
    virtual ~ItemTreeObserver() = default;
    virtual void ItemAboutToBeInserted(TreeItem * /*parent*/, int /*row*/) {}
    virtual void ItemInserted(TreeItem * /*item*/) {}
    virtual void ItemAboutToBeRemoved(TreeItem * /*item*/) {}
    virtual void ItemRemoved(TreeItem * /*parent*/, int /*row*/) {}
    virtual void ItemChanged(TreeItem * /*item*/) {} // label, image or state
    virtual void ItemExpanded(TreeItem * /*item*/) {}
    virtual void SelectionChanged(TreeItem * /*item*/) {}
    virtual void AboutToClear() {}
    virtual void Cleared() {}
};

class ItemTree
{
public:
    // Special insert positions, as for a tree control.
    static TreeItem *const First;
    static TreeItem *const Last;

    ItemTree();
    ~ItemTree();
    ItemTree(const ItemTree &) = delete;
    ItemTree &operator=(const ItemTree &) = delete;

    TreeItem *RootItem() const; // first top-level item, or nullptr
    int TopLevelCount() const;
    TreeItem *TopLevelItem(int row) const;

    // Inserts an item under parent (nullptr: top level) after `after` (an item of that parent,
    // First or Last). The item adopts `node`.
    TreeItem *Insert(std::string_view label, int image, TreeItem *parent, TreeItem *after,
                     std::unique_ptr<Node> node);
    // Deletes the item and its subtree, with every node the items still carry.
    void Delete(TreeItem *item);
    void Clear();

    std::unique_ptr<Node> TakeNode(TreeItem *item);
    void SetNode(TreeItem *item, std::unique_ptr<Node> node);
    void SetLabel(TreeItem *item, const std::string &label);
    void SetImage(TreeItem *item, int image, int selectedImage);
    void SetState(TreeItem *item, unsigned state);

    TreeItem *Selected() const { return selected; }
    void Select(TreeItem *item);
    void Expand(TreeItem *item);

    void AddObserver(ItemTreeObserver *observer);
    void RemoveObserver(ItemTreeObserver *observer);

private:
    friend class TreeItem;
    friend class NodeName;
    // The item takes a copy of the name it shows, before the name changes or the node leaves.
    static void KeepLabel(TreeItem *item);
    // The item shows its node's name from now on when that is what it shows.
    static void FollowName(TreeItem *item);
    ItemList &SiblingsOf(TreeItem *parent);
    const ItemList &SiblingsOf(const TreeItem *parent) const;
    static void Destroy(std::vector<TreeItem *> items);

    ItemList topLevel; // owned, as TreeItem::children
    TreeItem *selected = nullptr;
    std::vector<ItemTreeObserver *> observers;
};

} // namespace tickora
