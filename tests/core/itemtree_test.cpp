// The item tree: positions, cached rows after changes, ownership of nodes, and the order in
// which observers hear of each change (a Qt model relies on it).
#include "core/archivereader.h"
#include "core/archivewriter.h"
#include "core/itemtree.h"
#include "core/node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tickora {
namespace {

// Counts live nodes so ownership mistakes show up as leaks or double frees.
int liveNodes = 0;
// Every node the tests make is of this type, so liveNodes rises on each construction and falls on
// each destruction; TearDown expects zero, which shows a node the tree leaks or destroys twice.
struct CountedNode : Node {
    explicit CountedNode(const std::string &n) : Node(nullptr, nullptr, n, -1) { ++liveNodes; }
    ~CountedNode() override { --liveNodes; }
};

// Returned as a plain Node unique_ptr, so Insert and SetNode take ownership of it.
std::unique_ptr<Node> MakeNode(const std::string &name)
{
    return std::make_unique<CountedNode>(name);
}

// Logs each observer callback as one string so a test can compare the whole sequence at once; a
// null parent or item is written as "-".
struct Recorder : ItemTreeObserver {
    std::vector<std::string> log;
    void ItemAboutToBeInserted(TreeItem *parent, int row) override
    {
        log.push_back("about-insert " + Name(parent) + " " + std::to_string(row));
    }
    void ItemInserted(TreeItem *item) override
    {
        log.push_back("inserted " + item->Label() + " row " + std::to_string(item->Row()));
    }
    void ItemAboutToBeRemoved(TreeItem *item) override
    {
        log.push_back("about-remove " + item->Label());
    }
    void ItemRemoved(TreeItem *parent, int row) override
    {
        log.push_back("removed " + Name(parent) + " " + std::to_string(row));
    }
    void ItemChanged(TreeItem *item) override { log.push_back("changed " + item->Label()); }
    void SelectionChanged(TreeItem *item) override { log.push_back("selected " + Name(item)); }
    void AboutToClear() override { log.push_back("about-clear"); }
    void Cleared() override { log.push_back("cleared"); }
    static std::string Name(TreeItem *item) { return item ? item->Label() : "-"; }
};

// Walks the children through FirstChild and NextSibling rather than Child(row), so the sibling
// links themselves are what gets checked.
std::vector<std::string> Labels(TreeItem *parent)
{
    std::vector<std::string> labels;
    for (TreeItem *c = parent->FirstChild(); c; c = c->NextSibling())
        labels.push_back(c->Label());
    return labels;
}

class ItemTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts from root with the children a, b and c at rows 0, 1 and 2.
        root = tree.Insert("root", 0, nullptr, ItemTree::Last, MakeNode("root"));
        for (const char *n : {"a", "b", "c"})
            tree.Insert(n, 0, root, ItemTree::Last, MakeNode(n));
    }
    // Clearing the tree must destroy every node it still owns, so a leak or an extra delete in any
    // test shows up here as a nonzero count.
    void TearDown() override
    {
        tree.Clear();
        EXPECT_EQ(liveNodes, 0);
    }
    ItemTree tree;
    TreeItem *root = nullptr;
};

TEST_F(ItemTreeTest, InsertsAtFirstLastAndAfterAnItem)
{
    tree.Insert("first", 0, root, ItemTree::First, MakeNode("first"));
    // After "first" goes in, the children are first, a, b and c, so Child(2) is b and the new item
    // lands between b and c.
    tree.Insert("after-b", 0, root, root->Child(2), MakeNode("after-b"));
    tree.Insert("last", 0, root, ItemTree::Last, MakeNode("last"));
    EXPECT_EQ(Labels(root), (std::vector<std::string>{"first", "a", "b", "after-b", "c", "last"}));
    // Rows and parents are checked after inserts at both ends and in the middle, not only at the
    // end.
    for (int r = 0; r < root->ChildCount(); ++r) {
        EXPECT_EQ(root->Child(r)->Row(), r);
        EXPECT_EQ(root->Child(r)->Parent(), root);
    }
    EXPECT_EQ(root->FirstChild()->PrevSibling(), nullptr);
    EXPECT_EQ(root->LastChild()->NextSibling(), nullptr);
    EXPECT_EQ(tree.RootItem(), root);
}

TEST_F(ItemTreeTest, RowsStayRightThroughInsertsAndRemovalsAnywhere)
{
    // Interleave changes with row queries so cached rows are read while stale.
    std::vector<TreeItem *> expected = {root->Child(0), root->Child(1), root->Child(2)};
    for (int i = 0; i < 40; ++i) {
        // The insert position cycles through the list: at step 1 there are four items, so at = 7 %
        // 5 = 2, and the new item goes after expected[1].
        const int at = (i * 7) % (static_cast<int>(expected.size()) + 1);
        TreeItem *after = at == 0 ? ItemTree::First : expected[at - 1];
        TreeItem *item = tree.Insert("n" + std::to_string(i), 0, root, after,
                                     MakeNode("n" + std::to_string(i)));
        expected.insert(expected.begin() + at, item);
        // Every third step also deletes an item, so rows shift both up and down between probes.
        if (i % 3 == 0) {
            const int gone = (i * 5) % static_cast<int>(expected.size());
            tree.Delete(expected[gone]);
            expected.erase(expected.begin() + gone);
        }
        // Only one row is read per step, so the other items' rows go unread through several
        // changes before a later step probes them.
        const int probe = (i * 11) % static_cast<int>(expected.size());
        ASSERT_EQ(expected[probe]->Row(), probe) << "after step " << i;
    }
    ASSERT_EQ(root->ChildCount(), static_cast<int>(expected.size()));
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(root->Child(static_cast<int>(r)), expected[r]);
        EXPECT_EQ(expected[r]->Row(), static_cast<int>(r));
    }
}

TEST_F(ItemTreeTest, LongSiblingListsAgreeWithASimpleModelThroughRandomEdits)
{
    // Thousands of siblings, so the list's internal chunks split and empty out; after every
    // step the tree must agree with a plain vector on rows, positions and neighbours.
    std::vector<TreeItem *> model = {root->Child(0), root->Child(1), root->Child(2)};
    std::uint32_t seed = 12345;
    // A fixed linear congruential generator keeps the edit sequence the same on every run; the
    // result drops the low eight bits, which repeat with short periods in this kind of generator.
    auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    // Samples three random rows per step and checks each one's child index, row and both
    // neighbours against the vector, then checks both ends of the list.
    auto check = [&](int step) {
        ASSERT_EQ(root->ChildCount(), static_cast<int>(model.size())) << step;
        for (int k = 0; k < 3 && !model.empty(); ++k) {
            const int r = static_cast<int>(next(static_cast<std::uint32_t>(model.size())));
            TreeItem *item = model[static_cast<std::size_t>(r)];
            ASSERT_EQ(root->Child(r), item) << step;
            ASSERT_EQ(item->Row(), r) << step;
            TreeItem *previous = r > 0 ? model[static_cast<std::size_t>(r - 1)] : nullptr;
            ASSERT_EQ(item->PrevSibling(), previous);
            ASSERT_EQ(item->NextSibling(),
                      static_cast<std::size_t>(r + 1) < model.size()
                          ? model[static_cast<std::size_t>(r + 1)]
                          : nullptr);
        }
        ASSERT_EQ(root->FirstChild(), model.empty() ? nullptr : model.front());
        ASSERT_EQ(root->LastChild(), model.empty() ? nullptr : model.back());
    };
    for (int step = 0; step < 6000; ++step) {
        // Grow for the first half, then shrink to nothing.
        const bool grow = step < 3000 ? next(4) != 0 : next(4) == 0;
        if (grow || model.empty()) {
            const int at = static_cast<int>(next(static_cast<std::uint32_t>(model.size() + 1)));
            TreeItem *after = at == 0 ? ItemTree::First : model[static_cast<std::size_t>(at - 1)];
            model.insert(model.begin() + at, tree.Insert("n", 0, root, after, MakeNode("n")));
        } else {
            const std::size_t gone = next(static_cast<std::uint32_t>(model.size()));
            tree.Delete(model[gone]);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(gone));
        }
        check(step);
    }
    for (std::size_t r = 0; r < model.size(); ++r)
        ASSERT_EQ(root->Child(static_cast<int>(r)), model[r]);
    // Deleting from the back one at a time checks the list at every length down to zero.
    while (!model.empty()) {
        tree.Delete(model.back());
        model.pop_back();
        check(-1);
    }
    EXPECT_EQ(root->ChildCount(), 0);
    // A row past the end of an empty list yields nullptr rather than a child.
    EXPECT_EQ(root->Child(0), nullptr);
}

// b owns deep, which owns deeper, so deleting b must destroy three nodes, and the selection on
// deep, two levels down, must fall to nullptr.
TEST_F(ItemTreeTest, DeleteDestroysTheSubtreeAndItsNodesAndDropsASelectionInside)
{
    TreeItem *b = root->Child(1);
    TreeItem *deep = tree.Insert("deep", 0, b, ItemTree::Last, MakeNode("deep"));
    tree.Insert("deeper", 0, deep, ItemTree::Last, MakeNode("deeper"));
    tree.Select(deep);
    const int before = liveNodes;
    tree.Delete(b);
    EXPECT_EQ(liveNodes, before - 3);
    EXPECT_EQ(tree.Selected(), nullptr);
    EXPECT_EQ(Labels(root), (std::vector<std::string>{"a", "c"}));
}

TEST_F(ItemTreeTest, TakeNodeLeavesTheItemEmptyAndSetNodeAdopts)
{
    TreeItem *a = root->Child(0);
    // TakeNode hands ownership of the node to the caller and leaves the item a with no node.
    std::unique_ptr<Node> taken = tree.TakeNode(a);
    EXPECT_EQ(taken->name, "a");
    EXPECT_EQ(a->GetNode(), nullptr);
    tree.Delete(a); // must not destroy the taken node
    EXPECT_EQ(taken->name, "a");
    tree.SetNode(root->Child(0), std::move(taken)); // replaces (destroys) b's node
    // With a gone, b is at row 0, so this reads the name of the node it adopted.
    EXPECT_EQ(root->Child(0)->GetNode()->name, "a");
}

// An item shows its node's name without a copy of its own; whatever changes the name, or takes
// the node away, the item keeps showing what it showed until it is given a label.
TEST_F(ItemTreeTest, ALabelStaysAsShownWhenItsNameChanges)
{
    struct Case {
        const char *what;
        std::function<void(ItemTree &, TreeItem *)> change;
    };
    // Writes "read" to an archive and reads it back into the node's name through the reader's
    // String call, asserting that the read succeeded.
    auto reading = [](Node &node) {
        ArchiveWriter w;
        w.WriteString("read");
        ArchiveReader r(w.Bytes());
        r.String("name", node.name);
        ASSERT_TRUE(r.Ok());
        EXPECT_EQ(node.name, "read");
    };
    // Keeps a taken node alive past its case, so the label is checked while that node still
    // exists; it is reset only after the item is deleted.
    std::unique_ptr<Node> left;
    const Case cases[] = {
        {"assigned", [](ItemTree &, TreeItem *item) { item->GetNode()->name = "other"; }},
        {"cleared", [](ItemTree &, TreeItem *item) { item->GetNode()->name.clear(); }},
        {"read from a file", [&](ItemTree &, TreeItem *item) { reading(*item->GetNode()); }},
        {"node taken, then renamed",
         [&](ItemTree &t, TreeItem *item) {
             left = t.TakeNode(item);
             left->name = "other";
         }},
        {"node replaced", [](ItemTree &t, TreeItem *item) { t.SetNode(item, MakeNode("new")); }},
        {"a copy of the name changed",
         [](ItemTree &, TreeItem *item) {
             // Changing a copy must leave both the node's name and the item's label as they were.
             NodeName copy = item->GetNode()->name;
             copy = "other";
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a fresh item whose label and node name are both "shown".
        TreeItem *item = tree.Insert("shown", 0, root, ItemTree::Last, MakeNode("shown"));
        c.change(tree, item);
        EXPECT_EQ(item->Label(), "shown");
        // Given its node's name as its label, the item follows the name again and keeps the
        // new one through the next change.
        if (Node *node = item->GetNode()) {
            node->name = "again";
            tree.SetLabel(item, node->name);
            node->name = "later";
            EXPECT_EQ(item->Label(), "again");
        }
        // Deleting the item and then freeing any taken node returns liveNodes to its level before
        // the case, which TearDown relies on.
        tree.Delete(item);
        left.reset();
    }
    // A label of its own stays whatever the name does.
    TreeItem *own = tree.Insert("own", 0, root, ItemTree::Last, MakeNode("name"));
    // The label "own" is given at insert while the node is named "name"; making the name equal to
    // the label, and then changing it again, must not tie the two together.
    own->GetNode()->name = "own";
    EXPECT_EQ(own->Label(), "own");
    own->GetNode()->name = "renamed";
    EXPECT_EQ(own->Label(), "own");
}

TEST_F(ItemTreeTest, ObserversHearEveryChangeInOrder)
{
    Recorder rec;
    tree.AddObserver(&rec);
    // Child(0) is a, so x goes in at row 1, which both the about-insert and inserted notices
    // report.
    TreeItem *x = tree.Insert("x", 0, root, root->Child(0), MakeNode("x"));
    tree.SetLabel(x, "y");
    tree.SetLabel(x, "y"); // unchanged: no notice
    tree.Select(x);
    // x is selected, so deleting it first reports a change of selection to none and then sends the
    // removal notices, as the expected log shows.
    tree.Delete(x);
    // Clear is announced once before and once after, with no removal notice for root or its
    // children.
    tree.Clear();
    tree.RemoveObserver(&rec);
    // SetLabel's notice already shows the new label, and the second SetLabel adds no entry.
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"about-insert root 1", "inserted x row 1", "changed y",
                                        "selected y", "selected -", "about-remove y",
                                        "removed root 1", "about-clear", "cleared"}));
}

} // namespace
} // namespace tickora
