// The framework document: the tree operations, the project file and the node commands.
#include "core/zeldoc.h"

#include "core/nodekindregistry.h"

#include "core/archivereader.h"
#include "core/archivewriter.h"
#include "core/filereplacer.h"
#include "core/platform.h"
#include "core/replacefile.h"
#include "core/zelapp.h"
#include "resources/ids/commandids.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

namespace tickora {

namespace {

// The layout this build writes (and reads clipboard data in).
const char *const kCurrentVersion = "1.10";
const char *const kCurrentBuild = "68";

// Real projects nest four levels deep; the cap keeps hostile files from exhausting the stack.
const int kMaxDepth = 256;
// The least a child can occupy in a children block: its kind code and its own children count.
const std::size_t kMinChildBytes = 8;

// What a node costs in memory beyond the bytes of its own text: its object, its outline item and
// the allocator's share. A loaded file may spend 1.5 times its size on that, plus a floor, so
// real projects (a headline takes a few hundred bytes of file) always fit, while a file of tiny
// nodes (an empty event takes 13 bytes) cannot make loading take many times its size in memory.
const std::uint64_t kNodeCost = 320;
const std::uint64_t kNodeBudgetFloor = std::uint64_t(64) << 20;

std::uint64_t NodeBudgetFor(std::size_t fileBytes)
{
    return std::uint64_t(fileBytes) / 2 * 3 + kNodeBudgetFloor;
}

// A version text as the product writes them: digits and dots, beginning with a digit ("1.10",
// "1.00"). Zeros, junk and text are no project file's header.
bool IsVersionText(const std::string &text)
{
    if (text.empty() || text.size() > 16 || text[0] < '0' || text[0] > '9')
        return false;
    for (char c : text) {
        if ((c < '0' || c > '9') && c != '.')
            return false;
    }
    return true;
}

// Counts children of a kind but stops at `limit`, so enabling Delete costs the same however
// many siblings there are.
int CountChildrenUpTo(const TreeItem *item, std::int32_t code, int limit)
{
    int count = 0;
    for (TreeItem *child = item->FirstChild(); child && count < limit;
         child = child->NextSibling()) {
        const ZelObject *node = child->Node();
        if (node && node->typeCode == code)
            ++count;
    }
    return count;
}

std::string NestingMessage()
{
    return "the nodes nest deeper than " + std::to_string(kMaxDepth) + " levels";
}

std::string CountMessage(std::int32_t count, std::size_t left)
{
    return "a count of " + std::to_string(count) + " children does not fit in the "
        + std::to_string(left) + " bytes left";
}

std::string UnknownKindMessage(std::int32_t code, std::size_t at)
{
    return "unknown node kind " + std::to_string(code) + " at byte " + std::to_string(at);
}

// Reads a children block's count, refusing nesting too deep and counts the bytes left cannot hold.
bool ReadChildCount(ArchiveReader &ar, int depth, std::int32_t &count)
{
    if (depth > kMaxDepth) {
        ar.Fail(NestingMessage());
        return false;
    }
    count = ar.ReadInt();
    if (!ar.Ok())
        return false;
    if (count < 0 || static_cast<std::size_t>(count) > ar.Remaining() / kMinChildBytes) {
        ar.Fail(CountMessage(count, ar.Remaining()));
        return false;
    }
    return true;
}

// Reads one child's kind code and layout into a new node; nullptr when the archive failed.
std::unique_ptr<ZelObject> ReadChildNode(ZelDoc &doc, ArchiveReader &ar, ZelObject *parent)
{
    const std::size_t at = ar.Position();
    const std::int32_t code = ar.ReadInt();
    if (!ar.Ok())
        return nullptr;
    std::unique_ptr<ZelObject> node = doc.CreateObject(parent, code);
    if (!node) {
        ar.Fail(UnknownKindMessage(code, at));
        return nullptr;
    }
    node->Serialize(ar);
    if (!ar.Ok())
        return nullptr;
    return node;
}

// Reads and discards a children block, to prove clipboard bytes whole before they replace a
// node's data.
bool SkimChildren(ZelDoc &doc, ArchiveReader &ar, ZelObject *parent, int depth)
{
    std::int32_t count = 0;
    if (!ReadChildCount(ar, depth, count))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<ZelObject> node = ReadChildNode(doc, ar, parent);
        if (!node || !SkimChildren(doc, ar, node.get(), depth + 1))
            return false;
    }
    return true;
}

// Swaps in the current layout's version strings while clipboard data is read: clipboard bytes
// are always written in the current layout, whatever file was opened last.
class CurrentLayoutScope
{
public:
    explicit CurrentLayoutScope(ZelDoc &d) : doc(d), version(d.fileVersion), build(d.fileBuild)
    {
        doc.fileVersion = kCurrentVersion;
        doc.fileBuild = kCurrentBuild;
    }
    ~CurrentLayoutScope()
    {
        doc.fileVersion = version;
        doc.fileBuild = build;
    }
    CurrentLayoutScope(const CurrentLayoutScope &) = delete;
    CurrentLayoutScope &operator=(const CurrentLayoutScope &) = delete;

private:
    ZelDoc &doc;
    std::string version;
    std::string build;
};

} // namespace

ZelDoc::ZelDoc(ZelApp &a) : app(a)
{
    if (!app.document)
        app.document = this;
}

ZelDoc::~ZelDoc()
{
    if (app.document == this)
        app.document = nullptr;
    app.currentNode = nullptr;
}

Platform &ZelDoc::GetPlatform() const
{
    return app.GetPlatform();
}

ZelObject *ZelDoc::RootNode() const
{
    TreeItem *root = tree.RootItem();
    return root ? root->Node() : nullptr;
}

// --- framework document behaviour -----------------------------------------------------------

void ZelDoc::DeleteContents()
{
    // Views drop their hold on the nodes before the nodes go.
    UpdateAllViews(HINT_CLEAR);
    app.currentNode = nullptr;
    tree.Clear();
    // The page path belongs to the project that is going; a new project must not offer to
    // overwrite the old project's page.
    htmlPath.clear();
}

bool ZelDoc::OnNewDocument()
{
    DeleteContents();
    CreateDefaultContent();
    pathName.clear();
    modified = false;
    return true;
}

void ZelDoc::CreateDefaultContent()
{
    std::unique_ptr<ZelObject> root = CreateRoot();
    if (!root)
        return;
    TreeItem *item = root.release()->InsertIntoTree(this, true, nullptr, ItemTree::Last);
    tree.Expand(item);
    tree.Select(item);
}

std::unique_ptr<ZelObject> ZelDoc::CreateRoot()
{
    return nullptr;
}

std::unique_ptr<ZelObject> ZelDoc::CreateObject(ZelObject *parent, std::int32_t code)
{
    const NodeKind *kind = NodeKindRegistry::Global().Find(code);
    return kind && kind->create ? kind->create(this, parent) : nullptr;
}

bool ZelDoc::ImportOldVersion(Archive &, const std::string &, const std::string &)
{
    return false;
}

bool ZelDoc::ReadsOldLayout(const std::string &, const std::string &) const
{
    return false;
}

namespace {

// Reads a children block's nodes one at a time, each destroyed once its subtree is told.
bool VisitChildren(ZelDoc &doc, ArchiveReader &ar, ZelObject *parent, std::int32_t count, int depth,
                   ZelDoc::FileVisitor *visitor)
{
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<ZelObject> node = ReadChildNode(doc, ar, parent);
        std::int32_t children = 0;
        if (!node || !ReadChildCount(ar, depth + 1, children))
            return false;
        if (visitor)
            visitor->Enter(*node, children);
        if (!VisitChildren(doc, ar, node.get(), children, depth + 1, visitor))
            return false;
        if (visitor)
            visitor->Leave();
    }
    return true;
}

} // namespace

bool ZelDoc::VisitFile(const std::vector<std::uint8_t> &bytes, FileVisitor *visitor,
                       std::string *error, bool &oldLayout)
{
    DeleteContents();
    oldLayout = false;
    auto fail = [&](const std::string &reason) {
        if (error)
            *error = LoadString(kMsgUnexpectedFormat) + " " + reason;
        return false;
    };
    auto failReading = [&](const char *what, const Archive &ar) {
        const std::string why = ar.Error().empty() ? "the data is damaged" : ar.Error();
        return fail(std::string("Reading ") + what + ": " + why + ".");
    };
    if (bytes.empty())
        return fail("The file is empty.");
    ArchiveReader ar(bytes);
    std::string version = ar.ReadString();
    std::string build = ar.ReadString();
    if (!ar.Ok())
        return failReading("the header", ar);
    if (!IsVersionText(version))
        return fail("The file is damaged or is not a Tickora project. Details: it does not "
                    "begin with a project file's version text.");
    fileVersion = std::move(version);
    fileBuild = std::move(build);
    if (ReadsOldLayout(fileVersion, fileBuild)) {
        oldLayout = true;
        return false;
    }
    htmlPath = ar.ReadString();
    if (!ar.Ok())
        return failReading("the page path", ar);
    std::unique_ptr<ZelObject> root = CreateRoot();
    if (!root)
        return fail("This document has no project node.");
    root->Serialize(ar);
    if (!ar.Ok())
        return failReading("the project node", ar);
    std::int32_t children = 0;
    if (!ReadChildCount(ar, 1, children))
        return failReading("the node tree", ar);
    if (visitor) {
        visitor->Header(*this);
        visitor->Enter(*root, children);
    }
    if (!VisitChildren(*this, ar, root.get(), children, 1, visitor))
        return failReading("the node tree", ar);
    if (visitor)
        visitor->Leave();
    if (ar.Remaining() != 0) {
        ar.Fail(std::to_string(ar.Remaining()) + " bytes follow the end of the project at byte "
                + std::to_string(ar.Position()));
        return failReading("the node tree", ar);
    }
    return true;
}

bool ZelDoc::OnOpenDocument(const std::string &path, std::string *error)
{
    auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        OnNewDocument();
        return false;
    };
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!ReadProjectFile(path, bytes, &reason))
        return fail(reason);
    try {
        if (!LoadFromBytes(bytes, &reason))
            return fail(reason);
    } catch (const std::bad_alloc &) {
        // Whatever was read goes, so the blank project and the message have memory to use.
        std::vector<std::uint8_t>().swap(bytes);
        DeleteContents();
        return fail(LoadString(kMsgOpenFailed)
                    + " There is not enough memory to open this project.");
    }
    pathName = path;
    modified = false;
    return true;
}

bool ZelDoc::ReadProjectFile(const std::string &path, std::vector<std::uint8_t> &bytes,
                             std::string *error)
{
    auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        std::vector<std::uint8_t>().swap(bytes);
        return false;
    };
    // Only a plain file can hold a project: opening a named pipe would wait for a writer for
    // ever, and a folder or a device has no size to read.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec == std::errc::too_many_symbolic_link_levels)
        return fail(LoadString(kMsgOpenFailed) + " The symbolic links in this path form a loop.");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return fail(LoadString(kMsgOpenFailed) + " This is not a file.");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ELOOP)
            return fail(LoadString(kMsgOpenFailed)
                        + " The symbolic links in this path form a loop.");
        return fail(LoadString(kMsgOpenFailed) + " " + std::strerror(errno));
    }
    // A million headlines take about 200 MB; anything far larger is no project file, and
    // reading it whole would only exhaust memory.
    const std::streamoff kMaxFileBytes = std::streamoff(512) * 1024 * 1024;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in)
        return fail(LoadString(kMsgOpenFailed) + " The file could not be read.");
    if (size > kMaxFileBytes)
        return fail(LoadString(kMsgUnexpectedFormat)
                    + " The file is too large to be a project file.");
    // The header first: a file that is no project (zeros, junk) is refused before the rest of
    // it is read.
    bytes.assign(static_cast<std::size_t>(std::min<std::streamoff>(size, 64)), 0);
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string reason;
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return fail(LoadString(kMsgOpenFailed) + " The file could not be read.");
    if (!CheckHeader(bytes, static_cast<std::size_t>(size), &reason))
        return fail(reason);
    try {
        const std::size_t head = bytes.size();
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char *>(bytes.data() + head), size - std::streamoff(head));
        if (in.gcount() != size - std::streamoff(head))
            return fail(LoadString(kMsgOpenFailed) + " The file could not be read.");
    } catch (const std::bad_alloc &) {
        return fail(LoadString(kMsgOpenFailed)
                    + " There is not enough memory to open this project.");
    }
    return true;
}

bool ZelDoc::CheckHeader(const std::vector<std::uint8_t> &head, std::size_t fileSize,
                         std::string *error)
{
    // An empty file, or a header cut short by `head`, is judged by the full read.
    if (fileSize == 0)
        return true;
    ArchiveReader ar(head);
    const std::string version = ar.ReadString();
    if (!ar.Ok() && head.size() < fileSize)
        return true;
    if (ar.Ok() && IsVersionText(version))
        return true;
    if (error) {
        *error = LoadString(kMsgUnexpectedFormat)
            + " The file is damaged or is not a Tickora project. "
              "Details: it does not begin with a project file's version text.";
    }
    return false;
}

bool ZelDoc::LoadFromBytes(const std::vector<std::uint8_t> &bytes, std::string *error)
{
    DeleteContents();
    app.RefreshPages();
    modified = false;

    auto fail = [&](const std::string &reason) {
        if (error)
            *error = LoadString(kMsgUnexpectedFormat) + " " + reason;
        DeleteContents();
        return false;
    };
    // The user reads one plain sentence; what the reader found follows for whoever looks
    // into the file.
    auto failReading = [&](const char *what, const Archive &ar) {
        const std::string why = ar.Error().empty() ? "the data is damaged" : ar.Error();
        return fail(
            std::string("The file is damaged or is not a Tickora project. Details: reading ") + what
            + ": " + why + ".");
    };
    if (bytes.empty())
        return fail("The file is empty.");

    ArchiveReader ar(bytes);
    std::string version = ar.ReadString();
    std::string build = ar.ReadString();
    if (!ar.Ok())
        return failReading("the header", ar);
    if (!IsVersionText(version))
        return fail("The file is damaged or is not a Tickora project. Details: it does not "
                    "begin with a project file's version text.");
    fileVersion = std::move(version);
    fileBuild = std::move(build);
    nodeBudget = NodeBudgetFor(bytes.size());
    nodesCharged = 0;
    struct BudgetScope {
        ZelDoc &doc;
        ~BudgetScope() { doc.nodeBudget = 0; }
    } budgetScope{*this};
    // Every byte of a file belongs to its header or its nodes; bytes left over mean the file
    // was not written by this layout (a header naming the wrong build, junk appended).
    auto checkEnd = [&](const char *what) {
        if (ar.Remaining() == 0)
            return true;
        ar.Fail(std::to_string(ar.Remaining()) + " bytes follow the end of the project at byte "
                + std::to_string(ar.Position()));
        return failReading(what, ar);
    };

    if (ImportOldVersion(ar, fileVersion, fileBuild)) {
        if (!ar.Ok())
            return failReading("the old-version layout", ar);
        if (!checkEnd("the old-version layout"))
            return false;
        if (TreeItem *root = tree.RootItem())
            tree.Select(root);
        return true;
    }

    htmlPath = ar.ReadString();
    if (!ar.Ok())
        return failReading("the page path", ar);
    std::unique_ptr<ZelObject> root = CreateRoot();
    if (!root)
        return fail("This document has no project node.");
    root->Serialize(ar);
    if (!ar.Ok())
        return failReading("the project node", ar);
    TreeItem *rootItem = InsertNode(root.release(), nullptr, ItemTree::Last);
    if (!ReadChildren(ar, rootItem, 1))
        return failReading("the node tree", ar);
    if (!checkEnd("the node tree"))
        return false;
    tree.Expand(rootItem);
    tree.Select(rootItem);
    return true;
}

bool ZelDoc::ReadChildren(Archive &archive, TreeItem *parentItem, int depth)
{
    auto *reader = dynamic_cast<ArchiveReader *>(&archive);
    if (!reader || !parentItem) {
        archive.Fail("this archive cannot be read");
        return false;
    }
    ArchiveReader &ar = *reader;
    std::int32_t count = 0;
    if (!ReadChildCount(ar, depth, count))
        return false;
    ZelObject *parent = parentItem->Node();
    for (std::int32_t i = 0; i < count; ++i) {
        if (!ChargeNodes(ar, 1))
            return false;
        std::unique_ptr<ZelObject> node = ReadChildNode(*this, ar, parent);
        if (!node)
            return false;
        TreeItem *item = InsertNode(node.release(), parentItem, ItemTree::Last);
        if (!ReadChildren(ar, item, depth + 1))
            return false;
    }
    return true;
}

bool ZelDoc::ChargeNodes(Archive &ar, std::uint64_t count)
{
    if (nodeBudget == 0)
        return true; // not loading a file (clipboard data is bounded by its own checks)
    nodesCharged += count;
    if (nodesCharged * kNodeCost <= nodeBudget)
        return true;
    ar.Fail("the file holds more nodes than its size warrants (loading them would take more "
            "than "
            + std::to_string(nodeBudget >> 20) + " MB of memory)");
    return false;
}

void ZelDoc::WriteChildren(Archive &ar, TreeItem *item)
{
    std::int32_t count = item->ChildCount();
    ar.Int("count", count);
    for (TreeItem *child = item->FirstChild(); child; child = child->NextSibling()) {
        ZelObject *node = child->Node();
        std::int32_t code = node->typeCode;
        ar.Int("kind", code);
        node->Serialize(ar);
        WriteChildren(ar, child);
    }
}

void ZelDoc::Save(ArchiveWriter &ar)
{
    ar.WriteString(kCurrentVersion);
    ar.WriteString(kCurrentBuild);
    ar.WriteString(htmlPath);
    if (TreeItem *root = tree.RootItem()) {
        root->Node()->Serialize(ar);
        WriteChildren(ar, root);
    }
}

std::vector<std::uint8_t> ZelDoc::SaveToBytes()
{
    ArchiveWriter ar;
    Save(ar);
    return ar.TakeBytes();
}

bool ZelDoc::SaveToFile(const std::string &path, std::string &error)
{
    // The file is written as it is laid out, a piece at a time, so saving a large project needs
    // no second copy of it in memory.
    FileReplacer file(path);
    if (file.Open()) {
        ArchiveWriter ar(
            [&file](const std::uint8_t *data, std::size_t size) { return file.Write(data, size); });
        Save(ar);
        if (ar.Finish() && file.Commit())
            return true;
    }
    error = file.Error();
    return false;
}

bool ZelDoc::OnSaveDocument(const std::string &path, std::string *error)
{
    auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!app.CommitPages())
        return fail(LoadString(kMsgSaveFailed)
                    + " A property page holds a value it cannot accept.");
    std::string reason;
    if (!SaveToFile(path, reason))
        return fail(LoadString(kMsgSaveFailed) + " " + ReasonSentence(reason));
    pathName = path;
    modified = false;
    return true;
}

// --- views ----------------------------------------------------------------------------------

void ZelDoc::AddView(DocView *view)
{
    for (DocView *v : views) {
        if (v == view)
            return;
    }
    views.push_back(view);
}

void ZelDoc::RemoveView(DocView *view)
{
    for (auto it = views.begin(); it != views.end(); ++it) {
        if (*it == view) {
            views.erase(it);
            return;
        }
    }
}

void ZelDoc::UpdateAllViews(int hint)
{
    // A view may remove itself while it is told.
    const std::vector<DocView *> current = views;
    for (DocView *v : current) {
        for (DocView *still : views) {
            if (still == v) {
                v->OnUpdate(hint);
                break;
            }
        }
    }
}

// --- tree operations ------------------------------------------------------------------------

TreeItem *ZelDoc::InsertNode(ZelObject *node, TreeItem *parentItem, TreeItem *afterItem)
{
    node->CreateBitmap();
    const int image = node->bitmapId != -1 ? node->bitmapId : 0;
    TreeItem *item = tree.Insert(node->name, image, parentItem, afterItem,
                                 std::unique_ptr<ZelObject>(node));
    tree.Expand(item);
    return item;
}

int ZelDoc::CountChildren(const TreeItem *item, std::int32_t code) const
{
    if (!item)
        return 0;
    if (code == 0)
        return item->ChildCount();
    return CountChildrenUpTo(item, code, item->ChildCount());
}

TreeItem *ZelDoc::LastChildOfKind(const TreeItem *item, std::int32_t code) const
{
    if (!item)
        return nullptr;
    for (TreeItem *child = item->LastChild(); child; child = child->PrevSibling()) {
        if (code == 0 || (child->Node() && child->Node()->typeCode == code))
            return child;
    }
    return nullptr;
}

void ZelDoc::DeleteNode(TreeItem *item, bool childrenOnly)
{
    if (!item)
        return;
    // Children go from the last, which removes each without shifting its siblings.
    while (TreeItem *child = item->LastChild()) {
        DeleteNode(child, true);
        if (app.currentNode == child->Node())
            app.currentNode = nullptr;
        tree.Delete(child);
    }
    if (childrenOnly)
        return;
    TreeItem *next = item->PrevSibling();
    if (!next)
        next = item->Parent();
    if (next)
        tree.Select(next);
    if (app.currentNode == item->Node())
        app.currentNode = nullptr;
    tree.Delete(item);
}

namespace {

// Rebuilds `from`'s children under `to`, moving their nodes.
void MoveChildren(ItemTree &tree, TreeItem *from, TreeItem *to)
{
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

void ZelDoc::MoveNode(TreeItem *item, TreeItem *afterItem)
{
    if (!item || afterItem == item)
        return;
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

void ZelDoc::RefreshLabels()
{
    TreeItem *root = tree.RootItem();
    if (!root)
        return;
    for (TreeItem *child = root->FirstChild(); child; child = child->NextSibling()) {
        const ZelObject *node = child->Node();
        if (node && !node->name.empty() && node->name != child->Label())
            tree.SetLabel(child, node->name);
    }
}

// --- commands -------------------------------------------------------------------------------

bool ZelDoc::HandlesCommand(int id) const
{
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

bool ZelDoc::IsCommandEnabled(int id)
{
    TreeItem *selected = tree.Selected();
    ZelObject *node = selected ? selected->Node() : nullptr;
    if (!node)
        return false;
    switch (id) {
    case ID_EDIT_NEW:
        return node->canNew != 0;
    case ID_EDIT_DELETE:
    case ID_EDIT_CUT:
        if (!node->canDelete)
            return false;
        if (node->canDeleteLast)
            return true;
        return selected->Parent() && CountChildrenUpTo(selected->Parent(), node->typeCode, 2) > 1;
    case ID_EDIT_MOVE_UP:
    case ID_EDIT_MOVE_DOWN: {
        if (!node->canMove)
            return false;
        TreeItem *sibling = id == ID_EDIT_MOVE_UP ? selected->PrevSibling()
                                                  : selected->NextSibling();
        if (!sibling)
            return false;
        return !node->groupedByType
            || (sibling->Node() && sibling->Node()->typeCode == node->typeCode);
    }
    case ID_EDIT_COPY:
        return true;
    case ID_EDIT_PASTE:
        return app.lastCopiedKind != 0 && app.lastCopiedKind == node->typeCode
            && GetPlatform().ClipboardHasNodeBytes();
    case ID_EDIT_DUPLICATE:
        return node->canDuplicate != 0;
    default:
        return false;
    }
}

void ZelDoc::OnCommand(int id)
{
    // Menus and keys ask first, but a command that arrives while disabled is still refused.
    if (!HandlesCommand(id) || !IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_EDIT_NEW:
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

void ZelDoc::OnEditNew()
{
    TreeItem *selected = tree.Selected();
    ZelObject *node = selected ? selected->Node() : nullptr;
    if (!node)
        return;
    TreeItem *item = nullptr;
    if (node->newMakesChild || node->newMakesSibling) {
        std::unique_ptr<ZelObject> created;
        TreeItem *parentItem = nullptr;
        TreeItem *after = ItemTree::Last;
        if (node->newMakesSibling) {
            parentItem = selected->Parent();
            if (parentItem && parentItem->Node()) {
                created = parentItem->Node()->CreateChild();
                after = selected;
            }
        } else {
            created = node->CreateChild();
            parentItem = selected;
        }
        if (!created)
            return;
        if (created->groupedByType) {
            // With no sibling of its kind yet, the node keeps the position chosen above.
            if (TreeItem *last = LastChildOfKind(parentItem, created->typeCode))
                after = last;
        }
        item = created.release()->InsertIntoTree(this, true, parentItem, after);
    } else {
        if (!node->canNew)
            return;
        std::unique_ptr<ZelObject> created = CreateObject(node->ParentNode(), node->typeCode);
        if (!created)
            return;
        item = created.release()->InsertIntoTree(this, true, selected->Parent(), selected);
    }
    if (item)
        tree.Select(item);
    SetModifiedFlag(true);
}

void ZelDoc::OnEditDelete()
{
    TreeItem *selected = tree.Selected();
    if (!selected)
        return;
    DeleteNode(selected, false);
    SetModifiedFlag(true);
}

void ZelDoc::OnEditMoveUp()
{
    TreeItem *selected = tree.Selected();
    if (!selected)
        return;
    TreeItem *previous = selected->PrevSibling();
    TreeItem *beforePrevious = previous ? previous->PrevSibling() : nullptr;
    MoveNode(selected, beforePrevious ? beforePrevious : ItemTree::First);
}

void ZelDoc::OnEditMoveDown()
{
    TreeItem *selected = tree.Selected();
    if (!selected)
        return;
    TreeItem *next = selected->NextSibling();
    if (!next)
        return;
    MoveNode(selected, next);
}

bool ZelDoc::OnEditCopy()
{
    if (!app.CommitPages())
        return false;
    TreeItem *selected = tree.Selected();
    ZelObject *node = selected ? selected->Node() : nullptr;
    if (!node)
        return false;
    ArchiveWriter ar;
    node->Serialize(ar);
    WriteChildren(ar, selected);
    if (!GetPlatform().SetClipboardNodeBytes(ar.Bytes())) {
        GetPlatform().MessageBox(LoadString(kMsgClipboardOpenFailed), MsgButtons::Ok,
                                 MsgIcon::Error);
        return false;
    }
    app.lastCopiedKind = node->typeCode;
    return true;
}

void ZelDoc::OnEditCut()
{
    TreeItem *selected = tree.Selected();
    if (!selected || !OnEditCopy())
        return;
    DeleteNode(selected, false);
    SetModifiedFlag(true);
}

void ZelDoc::OnEditPaste()
{
    if (!app.CommitPages())
        return;
    TreeItem *selected = tree.Selected();
    ZelObject *node = selected ? selected->Node() : nullptr;
    if (!node)
        return;
    Platform &platform = GetPlatform();
    if (!platform.ClipboardHasNodeBytes() || node->typeCode != app.lastCopiedKind)
        return;
    const std::optional<std::vector<std::uint8_t>> bytes = platform.ClipboardNodeBytes();
    if (!bytes)
        return;

    CurrentLayoutScope layout(*this);
    // The pasted children nest below the target, so they are held to the depth a project file
    // may reach from there: a document must never save a file it cannot open again.
    int depth = 1;
    for (const TreeItem *up = selected->Parent(); up; up = up->Parent())
        ++depth;
    // Prove the bytes whole on a scratch node first: foreign or damaged clipboard data must not
    // cost the target its children or half its fields.
    {
        ArchiveReader probe(*bytes);
        std::unique_ptr<ZelObject> scratch = CreateObject(node->ParentNode(), node->typeCode);
        if (scratch) {
            scratch->Serialize(probe);
            if (probe.Ok())
                SkimChildren(*this, probe, scratch.get(), depth);
        } else {
            probe.Fail("no node of kind " + std::to_string(node->typeCode) + " can be made");
        }
        if (!probe.Ok()) {
            platform.MessageBox(FormatString(kMsgClipboardInvalid, "Tickora", probe.Error()),
                                MsgButtons::Ok, MsgIcon::Error);
            return;
        }
    }

    ArchiveReader ar(*bytes);
    DeleteNode(selected, true);
    const std::string keptName = node->name;
    node->Serialize(ar);
    node->name = keptName;
    ReadChildren(ar, selected, depth);
    SetModifiedFlag(true);
    tree.Expand(selected);
    tree.Select(selected);
    app.RefreshPages();
}

void ZelDoc::OnEditDuplicate()
{
    if (!OnEditCopy())
        return;
    TreeItem *selected = tree.Selected();
    ZelObject *node = selected ? selected->Node() : nullptr;
    if (!node)
        return;
    std::unique_ptr<ZelObject> created = CreateObject(node->ParentNode(), node->typeCode);
    if (!created)
        return;
    TreeItem *item = InsertNode(created.release(), selected->Parent(), selected);
    tree.Select(item);
    SetModifiedFlag(true);
    OnEditPaste();
}

} // namespace tickora
