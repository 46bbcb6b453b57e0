// A view that follows the item tree only through its notices (as the outline's Qt model does)
// must end up with the same tree after every document command, load and clipboard transfer.
#include "content/nodekinds.h"
#include "resources/ids/commandids.h"
#include "support/docfixture.h"
#include "support/sampleprojects.h"

#include <gtest/gtest.h>

#include <map>

namespace tickora {
namespace {

// Rebuilds the item tree only from observer notices, as a map from each parent, with nullptr for
// the top level, to its ordered children. Insert notices arrive in pairs: ItemAboutToBeInserted
// records the parent and row that ItemInserted then uses. Removals pass the item from
// ItemAboutToBeRemoved to ItemRemoved through removing. Check compares the map with the live tree
// item by item.
class Mirror : public ItemTreeObserver
{
public:
    // Rebuild takes a snapshot of the tree as it stands, so the mirror can be attached to a tree
    // that already holds items.
    explicit Mirror(ItemTree &t) : tree(t) { Rebuild(); }

    void ItemAboutToBeInserted(TreeItem *parent, int row) override
    {
        pendingParent = parent;
        pendingRow = row;
    }
    void ItemInserted(TreeItem *item) override
    {
        // When ItemInserted fires, the item must already sit at the parent and row that were
        // announced; a failed ASSERT returns from the handler before the map changes.
        ASSERT_EQ(item->Parent(), pendingParent);
        ASSERT_EQ(item->Row(), pendingRow);
        auto &list = children[pendingParent];
        ASSERT_LE(pendingRow, static_cast<int>(list.size()));
        // Inserting at pendingRow pushes the later siblings down one row, as the tree's own rows
        // are.
        list.insert(list.begin() + pendingRow, item);
    }
    void ItemAboutToBeRemoved(TreeItem *item) override { removing = item; }
    void ItemRemoved(TreeItem *parent, int row) override
    {
        auto &list = children[parent];
        ASSERT_LT(row, static_cast<int>(list.size()));
        // The entry at the removed row must be the item that was announced; Forget then drops the
        // map entries of its whole subtree, so its descendants leave no keys behind.
        ASSERT_EQ(list[static_cast<std::size_t>(row)], removing);
        list.erase(list.begin() + row);
        Forget(removing);
    }
    // After Cleared the mirror is empty, so every item that follows has to arrive through
    // ItemInserted.
    void Cleared() override { children.clear(); }

    // The mirror and the tree agree item for item.
    void Check(const char *step)
    {
        SCOPED_TRACE(step);
        std::vector<TreeItem *> top;
        for (int r = 0; r < tree.TopLevelCount(); ++r)
            top.push_back(tree.TopLevelItem(r));
        ASSERT_EQ(children[nullptr], top);
        for (TreeItem *item : top)
            CheckBelow(item);
    }

private:
    void CheckBelow(TreeItem *item)
    {
        std::vector<TreeItem *> actual;
        for (TreeItem *c = item->FirstChild(); c; c = c->NextSibling())
            actual.push_back(c);
        const auto it = children.find(item);
        // A leaf has no map entry, so a missing key counts as an empty list of children.
        const std::vector<TreeItem *> mirrored = it == children.end() ? std::vector<TreeItem *>{}
                                                                      : it->second;
        ASSERT_EQ(mirrored, actual) << item->Label();
        for (TreeItem *c : actual)
            CheckBelow(c);
    }
    void Forget(TreeItem *item)
    {
        const auto it = children.find(item);
        if (it == children.end())
            return;
        // The children are copied before erase, because erasing the entry destroys the vector that
        // it->second refers to.
        const std::vector<TreeItem *> below = it->second;
        children.erase(it);
        for (TreeItem *c : below)
            Forget(c);
    }
    void Rebuild()
    {
        children.clear();
        for (int r = 0; r < tree.TopLevelCount(); ++r)
            Add(nullptr, tree.TopLevelItem(r));
    }
    void Add(TreeItem *parent, TreeItem *item)
    {
        children[parent].push_back(item);
        for (TreeItem *c = item->FirstChild(); c; c = c->NextSibling())
            Add(item, c);
    }

    ItemTree &tree;
    std::map<TreeItem *, std::vector<TreeItem *>> children;
    TreeItem *pendingParent = nullptr;
    int pendingRow = -1;
    TreeItem *removing = nullptr;
};

class TreeMirrorTest : public DocFixture
{};

TEST_F(TreeMirrorTest, EveryCommandIsMirroredItemForItem)
{
    BuildSampleProject(doc());
    Mirror mirror(tree());
    tree().AddObserver(&mirror);
    // The test relies on the sample project having its events list last and OnStart at index 1.
    TreeItem *events = root()->LastChild();
    TreeItem *onStart = events->Child(1);

    Run(root(), ID_EDIT_NEW);
    mirror.Check("new headline");
    Run(root()->Child(1), ID_EDIT_MOVE_UP);
    mirror.Check("move up");
    Run(root()->FirstChild(), ID_EDIT_MOVE_DOWN);
    mirror.Check("move down with children");
    Run(onStart->Child(4), ID_EDIT_MOVE_UP);
    Run(onStart->Child(0), ID_EDIT_MOVE_DOWN);
    mirror.Check("move actions");
    platform().actionKindAnswers = {KindAudio, KindRead};
    Run(onStart, ID_EDIT_NEW);
    Run(onStart->Child(2), ID_EDIT_NEW);
    mirror.Check("new actions");
    Run(root()->Child(1), ID_EDIT_DUPLICATE);
    mirror.Check("duplicate");
    Run(root()->Child(1), ID_EDIT_COPY);
    Run(root()->Child(3), ID_EDIT_PASTE);
    mirror.Check("paste");
    Run(root()->Child(2), ID_EDIT_CUT);
    mirror.Check("cut");
    Run(events, ID_EDIT_COPY);
    Run(events, ID_EDIT_PASTE);
    mirror.Check("paste over a whole events list");
    onStart = events->Child(1);   // the paste rebuilt the events' children
    Run(onStart, ID_EDIT_DELETE); // refused: events cannot be deleted
    doc().DeleteNode(events, true);
    mirror.Check("delete children only");
    doc().DeleteNode(root()->Child(1), false);
    mirror.Check("delete");

    // A save followed by a load sends whatever notices the load produces, and the mirror must
    // still match after them.
    const std::vector<std::uint8_t> bytes = doc().SaveToBytes();
    std::string error;
    ASSERT_TRUE(doc().LoadFromBytes(bytes, &error)) << error;
    mirror.Check("load");
    doc().OnNewDocument();
    mirror.Check("new project");
    // The mirror is detached before it goes out of scope, so the tree never notifies an observer
    // that has been destroyed.
    tree().RemoveObserver(&mirror);
}

} // namespace
} // namespace tickora
