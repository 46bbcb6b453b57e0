// New, Delete, Move Up and Move Down with their enabling rules, the node factory's kinds and
// capability flags, the events list's default content and the label refresh.
#include "content/nodekinds.h"
#include "content/objectevent.h"
#include "content/objectevents.h"
#include "content/objectheadline.h"
#include "content/objectproject.h"
#include "content/timeraction.h"
#include "resources/ids/commandids.h"
#include "resources/ids/headlinepageids.h"
#include "resources/ids/projectpageids.h"
#include "support/docfixture.h"

#include <gtest/gtest.h>

namespace tickora {
namespace {

// Helpers for tests that start from the fixture's blank project, which holds a root project with
// one headline; they build items under the root and read back names, so tests can assert on
// sibling order.
class TreeCommandsTest : public DocFixture
{
protected:
    // Adds a headline named `name` after the last child of the root.
    TreeItem *AddHeadline(const std::string &name)
    {
        // The node is created with the root's node as its parent, and release() hands the raw
        // pointer to InsertIntoTree so the unique_ptr no longer deletes it.
        auto h = std::make_unique<ObjectHeadline>(&doc(), root()->GetNode());
        h->name = name;
        return h.release()->InsertIntoTree(&doc(), true, root(), ItemTree::Last);
    }
    // Appends an events list as the root's last child; the standard events it fills itself with
    // are checked in EventsListCreatesTheStandardEventsWithTheirImages.
    TreeItem *AddEvents()
    {
        auto events = std::make_unique<ObjectEvents>(&doc(), root()->GetNode());
        return events.release()->InsertIntoTree(&doc(), true, root(), ItemTree::Last);
    }
    // Searches only the direct children of events by node name and returns the first match, or
    // nullptr when none has that name, so callers that dereference the result rely on the name
    // being one the list creates.
    TreeItem *Event(TreeItem *events, const std::string &name)
    {
        for (TreeItem *e = events->FirstChild(); e; e = e->NextSibling())
            if (e->GetNode()->name == name)
                return e;
        return nullptr;
    }
    // Collects node names, not labels, of parent's direct children in tree order; grandchildren
    // are left out, so the result shows sibling order only.
    std::vector<std::string> Names(TreeItem *parent)
    {
        std::vector<std::string> names;
        for (TreeItem *c = parent->FirstChild(); c; c = c->NextSibling())
            names.push_back(c->GetNode()->name);
        return names;
    }
};

// Checks every kind the factory builds against a table of eight capability flags and a help page
// id, where 0 means no help page, then checks that unknown codes build nothing.
TEST_F(TreeCommandsTest, FactoryKindsAndCapabilityFlags)
{
    struct Row {
        std::int32_t code;
        std::int32_t flags[8]; // canDelete canDuplicate canNew canMove canDeleteLast
                               // newMakesChild groupedByType newMakesSibling
        int helpId;
    };
    // The rows fall into patterns: action kinds can be deleted even when they are the last one and
    // New makes a sibling; a headline can be deleted only when another remains and is grouped by
    // type; events and the project allow only New, which makes a child; the two events lists allow
    // nothing.
    const Row rows[] = {
        {KindEvent, {0, 0, 1, 0, 0, 1, 1, 0}, 0},
        {KindAudio, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindCursor, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindOutput, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindInternet, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindPause, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindRead, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindEventList, {0, 0, 0, 0, 0, 0, 1, 0}, 0},
        {KindTimer, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindScript, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindAssign, {1, 1, 1, 1, 1, 0, 0, 1}, 0},
        {KindProject, {0, 0, 1, 0, 0, 1, 1, 0}, kProjectPage},
        {KindHeadline, {1, 1, 1, 1, 0, 0, 1, 0}, kHeadlinePage},
        {KindProjectEvents, {0, 0, 0, 0, 0, 0, 1, 0}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        // CreateObject builds a node under the root's node without putting it in the tree; the
        // unique_ptr frees it at the end of each iteration.
        std::unique_ptr<Node> n = doc().CreateObject(root()->GetNode(), row.code);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->typeCode, row.code);
        const NodeCapabilities &c = n->Capabilities();
        // The flags are gathered in the same order as Row::flags so that one std::equal compares
        // all eight; a failure names only the row through SCOPED_TRACE, not the flag.
        const std::int32_t flags[8] = {c.canDelete,     c.canDuplicate,   c.canNew,
                                       c.canMove,       c.canDeleteLast,  c.newMakesChild,
                                       c.groupedByType, c.newMakesSibling};
        EXPECT_TRUE(std::equal(std::begin(flags), std::end(flags), std::begin(row.flags)));
        EXPECT_EQ(n->GetHelpId(), row.helpId);
    }
    // Codes that match no kind, including 0 and -1, make CreateObject return nullptr even when the
    // parent is null.
    for (std::int32_t unknown : {0, 12, 500, 504, -1})
        EXPECT_EQ(doc().CreateObject(nullptr, unknown), nullptr) << unknown;
}

// A fresh document is unmodified, selects the root and shows it expanded, and its one headline
// carries the placeholder text as its label.
TEST_F(TreeCommandsTest, BlankProjectIsTheProjectAndOneHeadline)
{
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(tree().TopLevelCount(), 1);
    EXPECT_EQ(root()->Label(), "Project: Tickora");
    EXPECT_EQ(root()->Image(), 311);
    ASSERT_EQ(root()->ChildCount(), 1);
    EXPECT_EQ(root()->FirstChild()->Label(), "Text: Enter headline here...");
    EXPECT_EQ(root()->FirstChild()->Image(), 302);
    EXPECT_EQ(tree().Selected(), root());
    EXPECT_TRUE(root()->IsExpanded());
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(TreeCommandsTest, ProjectCannotBeDeletedDuplicatedOrMovedAndNewAppendsAHeadline)
{
    AddHeadline("h2");
    TreeItem *events = AddEvents();
    // Delete, Cut, Duplicate and both moves are all disabled on the project, matching its row in
    // the factory table.
    for (int command :
         {ID_EDIT_DELETE, ID_EDIT_CUT, ID_EDIT_DUPLICATE, ID_EDIT_MOVE_UP, ID_EDIT_MOVE_DOWN})
        EXPECT_FALSE(Enabled(root(), command)) << command;
    ASSERT_TRUE(Enabled(root(), ID_EDIT_NEW));

    // The children are [headline, h2, events], so New on the root inserts at index 2, the count
    // goes from 3 to 4 and the events list moves to index 3.
    Run(root(), ID_EDIT_NEW);
    // The new headline goes after the last headline, before the events list that follows.
    ASSERT_EQ(root()->ChildCount(), 4);
    TreeItem *added = root()->Child(2);
    EXPECT_EQ(added->GetNode()->typeCode, KindHeadline);
    EXPECT_EQ(added->GetNode()->ParentNode(), root()->GetNode());
    EXPECT_EQ(root()->Child(3), events);
    // New selects the item it created and marks the document modified.
    EXPECT_EQ(tree().Selected(), added);
    EXPECT_TRUE(doc().IsModified());
}

TEST_F(TreeCommandsTest, NewOnAHeadlineAddsAnotherRightAfterIt)
{
    TreeItem *first = root()->FirstChild();
    AddHeadline("h2");
    // New on a headline inserts right after it, not at the end: [first, h2] becomes [first, new,
    // h2]. Both placeholders share a name, so the new one is identified by the selection at index
    // 1.
    Run(first, ID_EDIT_NEW);
    EXPECT_EQ(Names(root()),
              (std::vector<std::string>{"Text: Enter headline here...",
                                        "Text: Enter headline here...", "h2"}));
    EXPECT_EQ(tree().Selected(), root()->Child(1));
}

TEST_F(TreeCommandsTest, TheLastHeadlineStaysButTheLastActionCanGo)
{
    TreeItem *only = root()->FirstChild();
    TreeItem *events = AddEvents();
    // With one headline, Delete and Cut are disabled on it because headlines have canDeleteLast 0;
    // the root has 2 children here, the headline and the events list.
    EXPECT_FALSE(Enabled(only, ID_EDIT_DELETE));
    EXPECT_FALSE(Enabled(only, ID_EDIT_CUT));
    Run(only, ID_EDIT_DELETE);
    EXPECT_EQ(root()->ChildCount(), 2) << "a refused Delete must do nothing";

    // Once a second headline exists, both become deletable, so the rule counts the headlines
    // rather than looking at the item alone.
    TreeItem *second = AddHeadline("h2");
    EXPECT_TRUE(Enabled(only, ID_EDIT_DELETE));
    EXPECT_TRUE(Enabled(second, ID_EDIT_DELETE));

    TreeItem *onStart = Event(events, "OnStart");
    // actionKindAnswers queues the kinds the action-kind prompt returns, one for each New on an
    // event or an action; here it supplies a timer.
    platform().actionKindAnswers = {KindTimer};
    Run(onStart, ID_EDIT_NEW);
    ASSERT_EQ(onStart->ChildCount(), 1);
    EXPECT_FALSE(Enabled(onStart, ID_EDIT_DELETE)) << "events cannot be deleted";
    EXPECT_TRUE(Enabled(onStart->FirstChild(), ID_EDIT_DELETE));
    // An action may be deleted even when it is the only one in its event, and the selection then
    // falls back to the event, its parent.
    Run(onStart->FirstChild(), ID_EDIT_DELETE);
    EXPECT_EQ(onStart->ChildCount(), 0);
    EXPECT_EQ(tree().Selected(), onStart);
}

TEST_F(TreeCommandsTest, DeleteSelectsThePreviousSiblingOrElseTheParent)
{
    TreeItem *first = root()->FirstChild();
    TreeItem *second = AddHeadline("h2");
    TreeItem *third = AddHeadline("h3");
    // Deleting h3 selects its previous sibling h2; deleting the first headline, which has no
    // previous sibling, selects the root, and only h2 is left.
    Run(third, ID_EDIT_DELETE);
    EXPECT_EQ(tree().Selected(), second);
    Run(first, ID_EDIT_DELETE);
    EXPECT_EQ(tree().Selected(), root());
    EXPECT_EQ(Names(root()), (std::vector<std::string>{"h2"}));
}

TEST_F(TreeCommandsTest, DeleteTakesTheWholeSubtree)
{
    TreeItem *events = AddEvents();
    TreeItem *onStart = Event(events, "OnStart");
    platform().actionKindAnswers = {KindTimer, KindPause};
    Run(onStart, ID_EDIT_NEW);
    Run(onStart, ID_EDIT_NEW);
    ASSERT_EQ(onStart->ChildCount(), 2);
    // Makes a grandchild of the events list current, so the check below covers nodes removed deep
    // inside the subtree, not only the deleted item.
    app().currentNode = onStart->FirstChild()->GetNode();
    // With false the events item is removed along with its subtree; the mirror test uses true to
    // remove only the children.
    doc().DeleteNode(events, false);
    EXPECT_EQ(root()->ChildCount(), 1);
    EXPECT_EQ(app().currentNode, nullptr) << "a destroyed node must not stay current";
}

TEST_F(TreeCommandsTest, MovesStayAmongTheirOwnKind)
{
    TreeItem *first = root()->FirstChild();
    TreeItem *second = AddHeadline("h2");
    TreeItem *events = AddEvents();
    // The first headline has nothing above it to swap with, so Move Up is disabled while Move Down
    // is enabled.
    EXPECT_FALSE(Enabled(first, ID_EDIT_MOVE_UP));
    EXPECT_TRUE(Enabled(first, ID_EDIT_MOVE_DOWN));
    EXPECT_FALSE(Enabled(second, ID_EDIT_MOVE_DOWN)) << "the next sibling is the events list";
    // The events list has canMove 0 in the factory table, so Move Up is disabled on it whatever
    // sits above it.
    EXPECT_FALSE(Enabled(events, ID_EDIT_MOVE_UP));

    // Positions are checked by node rather than by the TreeItem pointer second, so the assertions
    // hold whether or not the move keeps the same item.
    Node *moved = second->GetNode();
    Run(second, ID_EDIT_MOVE_UP);
    EXPECT_EQ(root()->FirstChild()->GetNode(), moved);
    EXPECT_EQ(tree().Selected(), root()->FirstChild());
    EXPECT_EQ(Names(root()),
              (std::vector<std::string>{"h2", "Text: Enter headline here...", "Events"}));
    // Moving back down restores the original order, with h2's node at index 1 again.
    Run(root()->FirstChild(), ID_EDIT_MOVE_DOWN);
    EXPECT_EQ(root()->Child(1)->GetNode(), moved);
    EXPECT_TRUE(doc().IsModified());
}

TEST_F(TreeCommandsTest, MovingKeepsTheSubtreeInOrderWithTheSameNodes)
{
    TreeItem *h2 = AddHeadline("h2");
    // Headlines get children only from files; build a small subtree by hand.
    std::vector<Node *> nodes;
    // InsertNode takes a node created with new and returns its TreeItem; the subtree becomes h2,
    // then OnClicked with timers a, b and c, then a second event OnOver.
    TreeItem *clicked = doc().InsertNode(new ObjectEvent(&doc(), h2->GetNode(), "OnClicked"), h2,
                                         ItemTree::Last);
    // nodes records the order OnClicked, a, b, c, OnOver, which is the same order the walk after
    // the move visits them.
    nodes.push_back(clicked->GetNode());
    for (const char *n : {"a", "b", "c"}) {
        auto *t = new TimerAction(&doc(), clicked->GetNode());
        t->name = n;
        nodes.push_back(doc().InsertNode(t, clicked, ItemTree::Last)->GetNode());
    }
    nodes.push_back(
        doc()
            .InsertNode(new ObjectEvent(&doc(), h2->GetNode(), "OnOver"), h2, ItemTree::Last)
            ->GetNode());
    EXPECT_EQ(clicked->Image(), 312) << "the headline gives its children their images";

    // Move Up swaps h2 with the placeholder headline, so h2 becomes the root's first child and
    // must carry its whole subtree with it.
    Run(h2, ID_EDIT_MOVE_UP);
    TreeItem *moved = root()->FirstChild();
    EXPECT_EQ(moved->GetNode()->name, "h2");
    std::vector<Node *> after;
    for (TreeItem *e = moved->FirstChild(); e; e = e->NextSibling()) {
        after.push_back(e->GetNode());
        for (TreeItem *a = e->FirstChild(); a; a = a->NextSibling())
            after.push_back(a->GetNode());
    }
    // Comparing Node pointers shows that the same node objects, not copies, sit under the moved
    // item, in the same order.
    EXPECT_EQ(after, nodes);
    EXPECT_EQ(moved->FirstChild()->Image(), 312);
}

TEST_F(TreeCommandsTest, NewOnAnEventAsksForTheKindAndCancelChangesNothing)
{
    TreeItem *events = AddEvents();
    // Clears the modified flag first, so the check below shows that a cancelled New leaves it
    // clear.
    doc().SetModifiedFlag(false);
    TreeItem *onStop = Event(events, "OnStop");

    Run(onStop, ID_EDIT_NEW); // no answer queued: the dialog is cancelled
    // actionKindRequests counts the prompts shown, so this proves the prompt was asked even though
    // no action was added.
    EXPECT_EQ(platform().actionKindRequests, 1);
    EXPECT_EQ(onStop->ChildCount(), 0);
    EXPECT_FALSE(doc().IsModified());
    EXPECT_EQ(tree().Selected(), onStop);

    // Three answers for three News: Timer and then Audio go to OnStop, and Cursor goes to the New
    // on the first action.
    platform().actionKindAnswers = {KindTimer, KindAudio, KindCursor};
    Run(onStop, ID_EDIT_NEW);
    Run(onStop, ID_EDIT_NEW);
    EXPECT_EQ(Names(onStop), (std::vector<std::string>{"Timer", "Audio"}));
    // New on an action puts the chosen kind right after it, in the same event.
    Run(onStop->FirstChild(), ID_EDIT_NEW);
    EXPECT_EQ(Names(onStop), (std::vector<std::string>{"Timer", "Cursor", "Audio"}));
    // The Cursor action is selected, and its node's parent is the event, not the action it was
    // created from.
    EXPECT_EQ(tree().Selected(), onStop->Child(1));
    EXPECT_EQ(onStop->Child(1)->GetNode()->ParentNode(), onStop->GetNode());
}

TEST_F(TreeCommandsTest, EventsListCreatesTheStandardEventsWithTheirImages)
{
    TreeItem *events = AddEvents();
    EXPECT_EQ(events->Label(), "Events");
    EXPECT_EQ(events->GetNode()->typeCode, KindProjectEvents);
    const std::vector<std::pair<std::string, int>> expected = {
        {"OnInitialize", 10103},    {"OnStart", 10104},     {"OnStop", 10105},
        {"OnMouseDown", 10106},     {"OnMouseMove", 10107}, {"OnMouseUp", 10108},
        {"OnMouseEnter", 10109},    {"OnMouseExit", 10110}, {"OnMouseDrag", 10111},
        {"OnMouseDblClick", 10112}, {"OnKeyDown", 10113},   {"OnTimer1", 10307},
        {"OnTimer2", 10307},        {"OnTimer3", 10307},    {"OnTimer4", 10307},
        {"OnTimer5", 10307},        {"OnTimer6", 10307},    {"OnTimer7", 10307},
        {"OnTimer8", 10307},        {"OnTimer9", 10307},    {"OnType", 314},
    };
    // Exactly 21 events are created, in this order; a missing or extra event fails here before the
    // loop.
    ASSERT_EQ(events->ChildCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < events->ChildCount(); ++i) {
        auto *e = static_cast<ObjectEvent *>(events->Child(i)->GetNode());
        EXPECT_EQ(e->name, expected[i].first);
        EXPECT_EQ(e->bitmapId, expected[i].second) << e->name;
        EXPECT_EQ(e->standardEvent, 1);
    }
    // A name that is no standard event keeps the default image.
    ObjectEvent other(&doc(), events->GetNode(), "OnSomething");
    EXPECT_EQ(events->GetNode()->GetChildBitmap(&other, 10301), 10301);
    // A base events list with no parent gives OnType the default image, while the project's events
    // list above gave it 314.
    ObjectEventsBase plain(&doc(), nullptr, "Events");
    ObjectEvent type(&doc(), nullptr, "OnType");
    EXPECT_EQ(plain.GetChildBitmap(&type, 10301), 10301) << "OnType belongs to the product";
}

TEST_F(TreeCommandsTest, CommandsWithoutASelectionDoNothing)
{
    // With nothing selected, IsCommandEnabled reports every edit command disabled, and OnCommand
    // on each one changes nothing.
    tree().Select(nullptr);
    for (int command : {ID_EDIT_NEW, ID_EDIT_DELETE, ID_EDIT_MOVE_UP, ID_EDIT_MOVE_DOWN,
                        ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_DUPLICATE}) {
        EXPECT_FALSE(doc().IsCommandEnabled(command)) << command;
        doc().OnCommand(command);
    }
    // The handlers are also called directly, without going through the enabled check, and must
    // still leave the one headline and the clear modified flag.
    doc().OnEditNew();
    doc().OnEditDelete();
    doc().OnEditMoveUp();
    doc().OnEditMoveDown();
    EXPECT_EQ(root()->ChildCount(), 1);
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(TreeCommandsTest, LabelRefreshCoversOnlyTheRootsDirectChildren)
{
    TreeItem *headline = root()->FirstChild();
    TreeItem *events = AddEvents();
    TreeItem *onStart = Event(events, "OnStart");
    headline->GetNode()->name = "Text: changed";
    onStart->GetNode()->name = "Renamed";
    root()->GetNode()->name = "Project: Other";
    TreeItem *empty = AddHeadline("h2");
    empty->GetNode()->name.clear();
    // RefreshLabels rewrites labels from node names only for the root's direct children: the
    // headline takes its new name, while OnStart, a grandchild, and the root itself keep their old
    // labels although their nodes were renamed.
    doc().RefreshLabels();
    EXPECT_EQ(headline->Label(), "Text: changed");
    EXPECT_EQ(onStart->Label(), "OnStart");
    EXPECT_EQ(root()->Label(), "Project: Tickora");
    EXPECT_EQ(empty->Label(), "h2") << "an empty name leaves the label";
}

TEST_F(TreeCommandsTest, CountAndLastChildOfKind)
{
    AddHeadline("h2");
    TreeItem *events = AddEvents();
    // Kind 0 matches every kind, so two headlines plus the events list make 3.
    EXPECT_EQ(doc().CountChildren(root(), 0), 3);
    EXPECT_EQ(doc().CountChildren(root(), KindHeadline), 2);
    EXPECT_EQ(doc().LastChildOfKind(root(), KindHeadline)->GetNode()->name, "h2");
    // Kind 0 matches any kind here too, so the last child is the events list; a kind with no
    // direct child, such as KindTimer, gives nullptr.
    EXPECT_EQ(doc().LastChildOfKind(root(), 0), events);
    EXPECT_EQ(doc().LastChildOfKind(root(), KindTimer), nullptr);
}

} // namespace
} // namespace tickora
