// The document: the tree operations and the node commands (the project file is in
// document_file.cpp).
#include "content/document.h"

#include "content/nodereading.h"
#include "core/nodekindregistry.h"

#include "content/application.h"
#include "content/nodekinds.h"
#include "content/objectproject.h"
#include "core/archivereader.h"
#include "core/archivewriter.h"
#include "core/platform.h"
#include "resources/ids/commandids.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

namespace tickora {

namespace {

// Counts children of a kind but stops at `limit`, so enabling Delete costs the same however
// many siblings there are.
int CountChildrenUpTo(const TreeItem *item, std::int32_t code, int limit)
{
    // The loop stops at `limit` matches. With `limit` at 2, a parent with 500 children of the kind
    // stops at the second match, yet one with a single match still walks every child.
    int count = 0;
    for (TreeItem *child = item->FirstChild(); child && count < limit;
         child = child->NextSibling()) {
        const Node *node = child->GetNode();
        if (node && node->typeCode == code)
            ++count;
    }
    return count;
}

} // namespace

// Only the first document made claims the application's `document` slot; a later one leaves it as
// it is. The content kinds are registered on every construction, before any node is made through
// the registry.
Document::Document(Application &application) : app(application)
{
    if (!app.document)
        app.document = this;
    RegisterContentKinds();
}

// The application's slot is cleared only if it points here. `currentNode` is cleared in every
// case, since it could point at a node this document's tree owns.
Document::~Document()
{
    if (app.document == this)
        app.document = nullptr;
    app.currentNode = nullptr;
}

// Forwards to the application's platform; the document keeps none of its own.
Platform &Document::GetPlatform() const
{
    return app.GetPlatform();
}

// Null while the tree is empty, for example between DeleteContents and the filling of a new
// project.
Node *Document::RootNode() const
{
    TreeItem *root = tree.RootItem();
    return root ? root->GetNode() : nullptr;
}

// --- document behaviour -----------------------------------------------------------------

void Document::DeleteContents()
{
    // Views drop their hold on the nodes before the nodes go.
    UpdateAllViews(HINT_CLEAR);
    // Cleared before the tree is emptied, so the application never holds a node that has already
    // gone.
    app.currentNode = nullptr;
    tree.Clear();
    // A loaded project's memory goes back in a few blocks.
    arena.Release();
    // The page path belongs to the project that is going; a new project must not offer to
    // overwrite the old project's page.
    htmlPath.clear();
    // No step of the old project applies to the next one.
    if (recorder)
        recorder->ContentsReplaced();
}

bool Document::OnNewDocument()
{
    // Order matters here. The old content goes first, then the blank project is built. The path
    // and the modified flag are reset last, so the new project counts as untitled and unchanged.
    DeleteContents();
    CreateDefaultContent();
    pathName.clear();
    modified = false;
    return true;
}

void Document::CreateDefaultContent()
{
    // The root is released from its unique_ptr so it outlives this statement; InsertIntoTree
    // receives the raw node. The new root is then expanded and selected, so the commands have a
    // selection from the start.
    TreeItem *item = CreateRoot().release()->InsertIntoTree(this, true, nullptr, ItemTree::Last);
    tree.Expand(item);
    tree.Select(item);
}

std::unique_ptr<Node> Document::CreateRoot()
{
    // Every root is an ObjectProject with no parent node.
    return std::make_unique<ObjectProject>(this, nullptr);
}

std::unique_ptr<Node> Document::CreateObject(Node *parent, std::int32_t code)
{
    // An unknown code, or a kind registered without a `create` function, gives nullptr. Every
    // caller checks for that before inserting.
    const NodeKind *kind = NodeKindRegistry::Global().Find(code);
    return kind && kind->create ? kind->create(this, parent) : nullptr;
}

// --- views ----------------------------------------------------------------------------------

void Document::AddView(DocumentView *view)
{
    // A view already listed is not added again, so it hears each update only once.
    for (DocumentView *v : views) {
        if (v == view)
            return;
    }
    views.push_back(view);
}

void Document::RemoveView(DocumentView *view)
{
    // Removes the first match only; a view that was never added is ignored.
    for (auto it = views.begin(); it != views.end(); ++it) {
        if (*it == view) {
            views.erase(it);
            return;
        }
    }
}

void Document::UpdateAllViews(int hint)
{
    // A view may remove itself while it is told.
    const std::vector<DocumentView *> current = views;
    // Each view from the snapshot is told only if it is still listed. A view that an earlier
    // OnUpdate removed is skipped. A view added during the round is not told until the next
    // update.
    for (DocumentView *v : current) {
        for (DocumentView *still : views) {
            if (still == v) {
                v->OnUpdate(hint);
                break;
            }
        }
    }
}

// --- tree operations ------------------------------------------------------------------------

TreeItem *Document::InsertNode(Node *node, TreeItem *parentItem, TreeItem *afterItem)
{
    // The bitmap must exist before its id is read. An id of -1 means none, and the item then shows
    // image 0.
    node->CreateBitmap();
    const int image = node->bitmapId != -1 ? node->bitmapId : 0;
    // The unique_ptr hands the node to the tree, which owns it from here on.
    TreeItem *item = tree.Insert(node->name, image, parentItem, afterItem,
                                 std::unique_ptr<Node>(node));
    tree.Expand(item);
    return item;
}

int Document::CountChildren(const TreeItem *item, std::int32_t code) const
{
    if (!item)
        return 0;
    // Code 0 counts children of every kind, without looking at their nodes.
    if (code == 0)
        return item->ChildCount();
    // A limit of the full child count means every matching child is counted.
    return CountChildrenUpTo(item, code, item->ChildCount());
}

TreeItem *Document::LastChildOfKind(const TreeItem *item, std::int32_t code) const
{
    if (!item)
        return nullptr;
    // The walk goes from the last child back. Code 0 matches the first child it meets, which is
    // simply the last child.
    for (TreeItem *child = item->LastChild(); child; child = child->PrevSibling()) {
        if (code == 0 || (child->GetNode() && child->GetNode()->typeCode == code))
            return child;
    }
    return nullptr;
}

// A null item does nothing.
void Document::DeleteNode(TreeItem *item, bool childrenOnly)
{
    if (!item)
        return;
    // Children go from the last, which removes each without shifting its siblings.
    while (TreeItem *child = item->LastChild()) {
        // Each child's own subtree is emptied before the child item itself is deleted.
        // `currentNode` is compared while the child still carries its node.
        DeleteNode(child, true);
        if (app.currentNode == child->GetNode())
            app.currentNode = nullptr;
        tree.Delete(child);
    }
    if (childrenOnly)
        return;
    // The new selection is chosen before the item goes: its previous sibling, else its parent.
    // Deleting the first of three children therefore selects the parent. An item with neither,
    // such as the root, leaves the selection untouched.
    TreeItem *next = item->PrevSibling();
    if (!next)
        next = item->Parent();
    if (next)
        tree.Select(next);
    if (app.currentNode == item->GetNode())
        app.currentNode = nullptr;
    tree.Delete(item);
}

namespace {

// Rebuilds `from`'s children under `to`, moving their nodes.
void MoveChildren(ItemTree &tree, TreeItem *from, TreeItem *to)
{
    // Each old child gives up its node through TakeNode. Its label, both images, state and
    // expansion are copied onto a new item placed last under `to`, and the same is done for its
    // own children. The emptied old items stay in place until the caller deletes `from`.
    for (TreeItem *child = from->FirstChild(); child; child = child->NextSibling()) {
        TreeItem *copy = tree.Insert(child->Label(), child->Image(), to, ItemTree::Last,
                                     tree.TakeNode(child));
        tree.SetImage(copy, child->Image(), child->SelectedImage());
        tree.SetState(copy, child->State());
        if (child->IsExpanded())
            tree.Expand(copy);
        MoveChildren(tree, child, copy);
    }
}

} // namespace

void Document::MoveNode(TreeItem *item, TreeItem *afterItem)
{
    // Inserting an item after itself would make no sense, so that case, like a null item, does
    // nothing.
    if (!item || afterItem == item)
        return;
    // The moved item is rebuilt under the same parent after `afterItem`, then the old item is
    // deleted. Any pointer to `item` is invalid afterwards; callers find the moved item through
    // the selection.
    TreeItem *copy = tree.Insert(item->Label(), item->Image(), item->Parent(), afterItem,
                                 tree.TakeNode(item));
    tree.SetImage(copy, item->Image(), item->SelectedImage());
    tree.SetState(copy, item->State());
    if (item->IsExpanded())
        tree.Expand(copy);
    MoveChildren(tree, item, copy);
    tree.Delete(item);
    tree.Select(copy);
    SetModifiedFlag(true);
}

void Document::RefreshLabels()
{
    // Only the root's direct children are checked. A node with an empty name keeps its label, and
    // a label is set only when it differs from the name.
    TreeItem *root = tree.RootItem();
    if (!root)
        return;
    for (TreeItem *child = root->FirstChild(); child; child = child->NextSibling()) {
        const Node *node = child->GetNode();
        if (node && !node->name.empty() && node->name != child->Label())
            tree.SetLabel(child, node->name);
    }
}

// --- commands -------------------------------------------------------------------------------

bool Document::HandlesCommand(int id) const
{
    // These are the eight commands that OnCommand dispatches; every other id belongs elsewhere.
    switch (id) {
    case ID_EDIT_NEW:
    case ID_EDIT_DELETE:
    case ID_EDIT_MOVE_UP:
    case ID_EDIT_MOVE_DOWN:
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
    case ID_EDIT_PASTE:
    case ID_EDIT_DUPLICATE:
        return true;
    default:
        return false;
    }
}

bool Document::IsCommandEnabled(int id)
{
    // With no selected item, or one without a node, every command is disabled.
    TreeItem *selected = tree.Selected();
    Node *node = selected ? selected->GetNode() : nullptr;
    if (!node)
        return false;
    switch (id) {
    case ID_EDIT_NEW:
        return node->Capabilities().canNew != 0;
    case ID_EDIT_DELETE:
    case ID_EDIT_CUT:
        if (!node->Capabilities().canDelete)
            return false;
        // A kind that may lose its last member is always deletable. Otherwise the parent must hold
        // a second child of the same kind. Counting stops at 2: one headline alone gives 1 and is
        // disabled, while five stop the count at 2 and are enabled. An item with no parent cannot
        // be deleted this way.
        if (node->Capabilities().canDeleteLast)
            return true;
        return selected->Parent() && CountChildrenUpTo(selected->Parent(), node->typeCode, 2) > 1;
    case ID_EDIT_MOVE_UP:
    case ID_EDIT_MOVE_DOWN: {
        if (!node->Capabilities().canMove)
            return false;
        TreeItem *sibling = id == ID_EDIT_MOVE_UP ? selected->PrevSibling()
                                                  : selected->NextSibling();
        if (!sibling)
            return false;
        // Kinds grouped by type may only trade places with a neighbour of the same kind, which
        // keeps each group together.
        return !node->Capabilities().groupedByType
            || (sibling->GetNode() && sibling->GetNode()->typeCode == node->typeCode);
    }
    case ID_EDIT_COPY:
        return true;
    case ID_EDIT_PASTE:
        // ClipboardKind gives 0 when the clipboard holds no node bytes.
        return node->typeCode == ClipboardKind();
    case ID_EDIT_DUPLICATE:
        return node->Capabilities().canDuplicate != 0;
    default:
        return false;
    }
}

void Document::OnCommand(int id)
{
    // Menus and keys ask first, but a command that arrives while disabled is still refused.
    if (!HandlesCommand(id) || !IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_EDIT_NEW:
        // The switch repeats HandlesCommand's list, which has already been checked.
        OnEditNew();
        break;
    case ID_EDIT_DELETE:
        OnEditDelete();
        break;
    case ID_EDIT_MOVE_UP:
        OnEditMoveUp();
        break;
    case ID_EDIT_MOVE_DOWN:
        OnEditMoveDown();
        break;
    case ID_EDIT_COPY:
        OnEditCopy();
        break;
    case ID_EDIT_CUT:
        OnEditCut();
        break;
    case ID_EDIT_PASTE:
        OnEditPaste();
        break;
    case ID_EDIT_DUPLICATE:
        OnEditDuplicate();
        break;
    default:
        break;
    }
}

void Document::OnEditNew()
{
    TreeItem *selected = tree.Selected();
    Node *node = selected ? selected->GetNode() : nullptr;
    if (!node)
        return;
    // The selection before the change is kept for the recorded step.
    const ItemPath before = PathOf(selected);
    TreeItem *item = nullptr;
    if (node->Capabilities().newMakesChild || node->Capabilities().newMakesSibling) {
        std::unique_ptr<Node> created;
        TreeItem *parentItem = nullptr;
        TreeItem *after = ItemTree::Last;
        // If both flags are set, a sibling wins. A sibling is made by the parent's CreateChild and
        // placed right after the selection. A missing parent item, or one without a node, leaves
        // `created` null, and nothing is inserted.
        if (node->Capabilities().newMakesSibling) {
            parentItem = selected->Parent();
            if (parentItem && parentItem->GetNode()) {
                created = parentItem->GetNode()->CreateChild();
                after = selected;
            }
        } else {
            created = node->CreateChild();
            parentItem = selected;
        }
        if (!created)
            return;
        // A kind grouped by type goes after the last sibling of its kind instead. For a child, the
        // default is the end of the list.
        if (created->Capabilities().groupedByType) {
            // With no sibling of its kind yet, the node keeps the position chosen above.
            if (TreeItem *last = LastChildOfKind(parentItem, created->typeCode))
                after = last;
        }
        item = created.release()->InsertIntoTree(this, true, parentItem, after);
    } else {
        if (!node->Capabilities().canNew)
            return;
        // Without either flag, a node of the selected node's own kind is made under the same
        // parent node and placed right after the selection.
        std::unique_ptr<Node> created = CreateObject(node->ParentNode(), node->typeCode);
        if (!created)
            return;
        item = created.release()->InsertIntoTree(this, true, selected->Parent(), selected);
    }
    if (item)
        tree.Select(item);
    SetModifiedFlag(true);
    // The step is recorded after the new item is selected, so that selection is the one after the
    // step.
    if (item && Recording())
        Record(InsertionEdit("New " + KindName(*item->GetNode()), item, NodeBytes(item, true)),
               before);
}

// Deletes the selected node and its children as one step named `verb` ("Delete", "Cut").
void Document::DeleteSelected(const char *verb)
{
    TreeItem *selected = tree.Selected();
    if (!selected || !selected->GetNode())
        return;
    // The removal step is built before the delete, while the node and its children can still be
    // turned into bytes.
    std::unique_ptr<DocumentEdit> edit;
    if (Recording())
        edit = RemovalEdit(std::string(verb) + " " + KindName(*selected->GetNode()), selected,
                           NodeBytes(selected, true));
    // Taken before DeleteNode moves the selection to a sibling or the parent.
    const ItemPath before = PathOf(selected);
    DeleteNode(selected, false);
    SetModifiedFlag(true);
    if (edit)
        Record(std::move(edit), before);
}

void Document::OnEditDelete()
{
    DeleteSelected("Delete");
}

void Document::OnEditMoveUp()
{
    TreeItem *selected = tree.Selected();
    if (!selected || !selected->GetNode())
        return;
    const ItemPath before = PathOf(selected);
    // The row is read before the move, because the recorded step needs the old position.
    const int from = selected->Row();
    TreeItem *previous = selected->PrevSibling();
    TreeItem *beforePrevious = previous ? previous->PrevSibling() : nullptr;
    // The item is inserted after the sibling two places up. In the rows A, B, C with C selected,
    // it goes after A, giving A, C, B. When the previous sibling is first, ItemTree::First is used
    // instead.
    MoveNode(selected, beforePrevious ? beforePrevious : ItemTree::First);
    // MoveNode replaced the old item, so the moved one is found through the selection.
    if (TreeItem *moved = tree.Selected(); moved && Recording())
        Record(MoveEdit("Move " + KindName(*moved->GetNode()) + " Up", moved, from), before);
}

void Document::OnEditMoveDown()
{
    TreeItem *selected = tree.Selected();
    if (!selected || !selected->GetNode())
        return;
    TreeItem *next = selected->NextSibling();
    if (!next)
        return;
    const ItemPath before = PathOf(selected);
    const int from = selected->Row();
    // Inserting after the next sibling moves the item one down. In the rows A, B, C with A
    // selected, it goes after B, giving B, A, C.
    MoveNode(selected, next);
    if (TreeItem *moved = tree.Selected(); moved && Recording())
        Record(MoveEdit("Move " + KindName(*moved->GetNode()) + " Down", moved, from), before);
}

bool Document::OnEditCopy()
{
    // If the pages cannot commit, nothing is copied. Cut and Duplicate stop as well, since they
    // test this result.
    if (!app.CommitPages())
        return false;
    TreeItem *selected = tree.Selected();
    Node *node = selected ? selected->GetNode() : nullptr;
    if (!node)
        return false;
    if (!GetPlatform().SetClipboardNodeBytes(NodeBytes(selected, true), node->typeCode)) {
        GetPlatform().MessageBox(LoadString(kMsgClipboardOpenFailed), MsgButtons::Ok,
                                 MsgIcon::Error);
        return false;
    }
    // Kept for ClipboardKind, which needs a kind when clipboard data arrives without one.
    app.lastCopiedKind = node->typeCode;
    return true;
}

void Document::OnEditCut()
{
    TreeItem *selected = tree.Selected();
    // Nothing is deleted unless the copy succeeded, so a failed Cut loses no data.
    if (!selected || !OnEditCopy())
        return;
    DeleteSelected("Cut");
}

std::int32_t Document::ClipboardKind()
{
    Platform &platform = GetPlatform();
    if (!platform.ClipboardHasNodeBytes())
        return 0;
    // Data that carries no kind falls back to the kind this program copied last.
    return platform.ClipboardNodeKind().value_or(app.lastCopiedKind);
}

void Document::OnEditPaste()
{
    if (!app.CommitPages())
        return;
    TreeItem *selected = tree.Selected();
    Node *node = selected ? selected->GetNode() : nullptr;
    // The kind is checked again here: the clipboard may have changed since the menu was enabled.
    if (!node || ClipboardKind() != node->typeCode)
        return;
    const std::optional<std::vector<std::uint8_t>> bytes = GetPlatform().ClipboardNodeBytes();
    if (!bytes)
        return;
    PasteOnto(selected, *bytes, "Paste " + KindName(*node));
}

bool Document::PasteOnto(TreeItem *target, const std::vector<std::uint8_t> &bytes,
                         const std::string &text)
{
    Node *node = target->GetNode();
    CurrentLayoutScope layout(*this);
    // The pasted children nest below the target, so they are held to the depth a project file
    // may reach from there: a document must never save a file it cannot open again.
    int depth = 1;
    // The target's depth from the root is counted, with the root itself at 1. A child of the root
    // is at depth 2, and the pasted children must fit below it.
    for (const TreeItem *up = target->Parent(); up; up = up->Parent())
        ++depth;
    // Prove the bytes whole on a scratch node first: foreign or damaged clipboard data must not
    // cost the target its children or half its fields.
    {
        ArchiveReader probe(bytes);
        // The scratch node is made with the target's kind and parent node, so it reads the same
        // layout the target will read.
        std::unique_ptr<Node> scratch = CreateObject(node->ParentNode(), node->typeCode);
        if (scratch) {
            scratch->Serialize(probe);
            if (probe.Ok())
                SkimChildren(*this, probe, scratch.get(), depth);
        } else {
            probe.Fail("no node of kind " + std::to_string(node->typeCode) + " can be made");
        }
        if (!probe.Ok()) {
            GetPlatform().MessageBox(FormatString(kMsgClipboardInvalid, "Tickora", probe.Error()),
                                     MsgButtons::Ok, MsgIcon::Error);
            return false;
        }
    }

    const ItemPath selectionBefore = PathOf(tree.Selected());
    std::vector<std::uint8_t> before;
    // The target's old bytes are kept before any change, so the step can be taken back.
    if (Recording())
        before = NodeBytes(target, true);
    ArchiveReader ar(bytes);
    // The target's children go first. Its fields are then overwritten from the bytes, except its
    // name, which is restored, and the children are rebuilt from the rest of the bytes.
    DeleteNode(target, true);
    const std::string keptName = node->name;
    node->Serialize(ar);
    node->name = keptName;
    ReadChildren(ar, target, depth);
    SetModifiedFlag(true);
    tree.Expand(target);
    tree.Select(target);
    app.RefreshPages();
    // An empty `text` records nothing. Duplicate relies on this to record the paste inside its own
    // single step.
    if (Recording() && !text.empty())
        Record(ReplacementEdit(text, target, std::move(before), NodeBytes(target, true), true),
               selectionBefore);
    return true;
}

void Document::OnEditDuplicate()
{
    TreeItem *selected = tree.Selected();
    if (!selected || !OnEditCopy())
        return;
    // The selection is read again after the copy, which ran the page commit.
    selected = tree.Selected();
    Node *node = selected ? selected->GetNode() : nullptr;
    if (!node)
        return;
    const ItemPath before = PathOf(selected);
    // The copy just made, read back as Paste reads it; the whole duplicate is one step.
    const std::vector<std::uint8_t> copied = NodeBytes(selected, true);
    std::unique_ptr<Node> created = CreateObject(node->ParentNode(), node->typeCode);
    if (!created)
        return;
    // An empty node of the same kind is placed right after the original. PasteOnto then fills it
    // with the copied fields and children.
    TreeItem *item = InsertNode(created.release(), selected->Parent(), selected);
    tree.Select(item);
    SetModifiedFlag(true);
    if (!PasteOnto(item, copied, std::string()))
        return;
    if (Recording())
        Record(
            InsertionEdit("Duplicate " + KindName(*item->GetNode()), item, NodeBytes(item, true)),
            before);
}

} // namespace tickora
