// The document's project file: reading it whole or node by node, and writing it.
#include "content/document.h"

#include "content/nodereading.h"

#include "content/application.h"
#include "core/archivereader.h"
#include "core/archivewriter.h"
#include "core/filereplacer.h"
#include "core/replacefile.h"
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

// Reads a children block's nodes one at a time, each destroyed once its subtree is told.
bool VisitChildren(Document &doc, ArchiveReader &ar, Node *parent, std::int32_t count, int depth,
                   Document::FileVisitor *visitor)
{
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<Node> node = ReadChildNode(doc, ar, parent);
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

// What the user reads when a file does not begin as a project file does.
const char kNotAProject[] = "The file is damaged or is not a Tickora project. Details: it does "
                            "not begin with a project file's version text.";

enum class Header { Read, Unreadable, NotAProject };

// A million headlines take about 200 MB; anything far larger is no project file, and reading it
// whole would only exhaust memory.
constexpr std::size_t kMaxFileBytes = std::size_t(512) * 1024 * 1024;
// How much of a file is judged before the rest is read.
constexpr std::size_t kHeadBytes = 64;

// Reads the version and build texts that open a project file.
Header ReadHeader(ArchiveReader &ar, std::string &version, std::string &build)
{
    version = ar.ReadString();
    build = ar.ReadString();
    if (!ar.Ok())
        return Header::Unreadable;
    return IsVersionText(version) ? Header::Read : Header::NotAProject;
}

} // namespace

bool Document::VisitFile(const std::vector<std::uint8_t> &bytes, FileVisitor *visitor,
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
    std::string version;
    std::string build;
    const Header header = ReadHeader(ar, version, build);
    if (header == Header::Unreadable)
        return failReading("the header", ar);
    if (header == Header::NotAProject)
        return fail(kNotAProject);
    fileVersion = std::move(version);
    fileBuild = std::move(build);
    if (ReadsOldLayout(fileVersion, fileBuild)) {
        oldLayout = true;
        return false;
    }
    htmlPath = ar.ReadString();
    if (!ar.Ok())
        return failReading("the page path", ar);
    ReadingFileScope reading(*this);
    std::unique_ptr<Node> root = CreateRoot();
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

bool Document::OnOpenDocument(const std::string &path, std::string *error)
{
    auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        OnNewDocument();
        return false;
    };
    std::ifstream in;
    std::size_t size = 0;
    std::string reason;
    if (!OpenProjectFile(path, in, size, &reason))
        return fail(reason);
    // The file is read as the nodes are, never held whole: a large project would otherwise need
    // its file's size again in memory while it loads.
    bool unreadable = false;
    try {
        ArchiveReader ar(
            [&in, &unreadable](std::uint8_t *data, std::size_t count) {
                in.read(reinterpret_cast<char *>(data), static_cast<std::streamsize>(count));
                const auto got = static_cast<std::size_t>(in.gcount());
                if (got == 0)
                    unreadable = true;
                return got;
            },
            size);
        if (!LoadFrom(ar, &reason))
            return fail(unreadable ? LoadString(kMsgOpenFailed) + " The file could not be read."
                                   : reason);
    } catch (const std::bad_alloc &) {
        // Whatever was read goes, so the blank project and the message have memory to use.
        DeleteContents();
        return fail(LoadString(kMsgOpenFailed)
                    + " There is not enough memory to open this project.");
    }
    pathName = path;
    modified = false;
    return true;
}

bool Document::OpenProjectFile(const std::string &path, std::ifstream &in, std::size_t &size,
                               std::string *error)
{
    auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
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
    in.open(path, std::ios::binary);
    if (!in) {
        if (errno == ELOOP)
            return fail(LoadString(kMsgOpenFailed)
                        + " The symbolic links in this path form a loop.");
        return fail(LoadString(kMsgOpenFailed) + " " + std::strerror(errno));
    }
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length < 0 || !in)
        return fail(LoadString(kMsgOpenFailed) + " The file could not be read.");
    if (length > std::streamoff(kMaxFileBytes))
        return fail(LoadString(kMsgUnexpectedFormat)
                    + " The file is too large to be a project file.");
    size = static_cast<std::size_t>(length);
    // The header first: a file that is no project (zeros, junk) is refused before the rest of
    // it is read.
    std::vector<std::uint8_t> head(std::min(size, kHeadBytes));
    in.read(reinterpret_cast<char *>(head.data()), static_cast<std::streamsize>(head.size()));
    if (in.gcount() != static_cast<std::streamsize>(head.size()))
        return fail(LoadString(kMsgOpenFailed) + " The file could not be read.");
    if (!CheckHeader(head, size, error))
        return false;
    in.seekg(0, std::ios::beg);
    if (!in)
        return fail(LoadString(kMsgOpenFailed) + " The file could not be read.");
    return true;
}

bool Document::ReadProjectFile(const std::string &path, std::vector<std::uint8_t> &bytes,
                               std::string *error)
{
    auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        std::vector<std::uint8_t>().swap(bytes);
        return false;
    };
    std::ifstream in;
    std::size_t size = 0;
    std::string reason;
    if (!OpenProjectFile(path, in, size, &reason))
        return fail(reason);
    try {
        bytes.resize(size);
        in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(size));
        if (in.gcount() != static_cast<std::streamsize>(size))
            return fail(LoadString(kMsgOpenFailed) + " The file could not be read.");
    } catch (const std::bad_alloc &) {
        return fail(LoadString(kMsgOpenFailed)
                    + " There is not enough memory to open this project.");
    }
    return true;
}

bool Document::ReadProjectStream(std::istream &in, std::vector<std::uint8_t> &bytes,
                                 std::string *error)
{
    auto fail = [&](const std::string &reason) {
        if (error)
            *error = reason;
        std::vector<std::uint8_t>().swap(bytes);
        return false;
    };
    const std::string unreadable = LoadString(kMsgOpenFailed) + " The file could not be read.";
    const std::string tooLarge = LoadString(kMsgUnexpectedFormat)
        + " The file is too large to be a project file.";
    auto readInto = [&in, &bytes](std::size_t count) {
        const std::size_t had = bytes.size();
        bytes.resize(had + count);
        in.read(reinterpret_cast<char *>(bytes.data() + had), static_cast<std::streamsize>(count));
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
        return bytes.size() == had + count;
    };
    try {
        // A stream has no size to check first: the header is judged as soon as it is in (as
        // part of a longer file while more may follow), and the rest is read only up to the
        // largest size a project file may have.
        bytes.clear();
        const bool more = readInto(kHeadBytes);
        std::string reason;
        if (in.bad())
            return fail(unreadable);
        if (!CheckHeader(bytes, bytes.size() + (more ? 1 : 0), &reason))
            return fail(reason);
        while (more && in) {
            if (bytes.size() > kMaxFileBytes)
                return fail(tooLarge);
            readInto(std::min<std::size_t>(std::size_t(1) << 20, kMaxFileBytes + 1 - bytes.size()));
        }
        if (in.bad())
            return fail(unreadable);
        if (bytes.size() > kMaxFileBytes)
            return fail(tooLarge);
    } catch (const std::bad_alloc &) {
        return fail(LoadString(kMsgOpenFailed)
                    + " There is not enough memory to open this project.");
    }
    return true;
}

bool Document::HoldsProject(const std::string &path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> head(kHeadBytes);
    in.read(reinterpret_cast<char *>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    ArchiveReader ar(head);
    std::string version;
    std::string build;
    return ReadHeader(ar, version, build) == Header::Read;
}

bool Document::CheckHeader(const std::vector<std::uint8_t> &head, std::size_t fileSize,
                           std::string *error)
{
    // An empty file, or a header cut short by `head`, is judged by the full read.
    if (fileSize == 0)
        return true;
    ArchiveReader ar(head);
    const std::string version = ar.ReadString();
    // The longest version text there can be, in the wide form with its two prefixes, takes 36
    // bytes: a head that long which holds none is refused without reading the rest.
    constexpr std::size_t kLongestVersionBytes = 1 + 2 + 1 + 2 * kMaxVersionTextBytes;
    if (!ar.Ok() && head.size() < fileSize && head.size() < kLongestVersionBytes)
        return true;
    if (ar.Ok() && IsVersionText(version))
        return true;
    if (error) {
        *error = LoadString(kMsgUnexpectedFormat) + " " + kNotAProject;
    }
    return false;
}

bool Document::LoadFromBytes(const std::vector<std::uint8_t> &bytes, std::string *error)
{
    ArchiveReader ar(bytes);
    return LoadFrom(ar, error);
}

bool Document::LoadFrom(ArchiveReader &ar, std::string *error)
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
    const std::size_t fileBytes = ar.Remaining();
    if (fileBytes == 0)
        return fail("The file is empty.");

    std::string version;
    std::string build;
    const Header header = ReadHeader(ar, version, build);
    if (header == Header::NotAProject)
        return fail(kNotAProject);
    const char *damaged = header == Header::Unreadable ? "the header" : nullptr;
    if (!damaged) {
        fileVersion = std::move(version);
        fileBuild = std::move(build);
        nodeBudget = NodeBudgetFor(fileBytes);
        nodesCharged = 0;
        struct BudgetScope {
            Document &doc;
            ~BudgetScope() { doc.nodeBudget = 0; }
        } budgetScope{*this};
        damaged = ReadNodes(ar);
    }
    if (!damaged)
        return true;
    // The user reads one plain sentence; what the reader found follows for whoever looks
    // into the file.
    const std::string why = ar.Error().empty() ? "the data is damaged" : ar.Error();
    return fail(std::string("The file is damaged or is not a Tickora project. Details: reading ")
                + damaged + ": " + why + ".");
}

const char *Document::ReadNodes(ArchiveReader &ar)
{
    // Every byte of a file belongs to its header or its nodes; bytes left over mean the file
    // was not written by this layout (a header naming the wrong build, junk appended).
    auto endsHere = [&ar] {
        if (ar.Remaining() == 0)
            return true;
        ar.Fail(std::to_string(ar.Remaining()) + " bytes follow the end of the project at byte "
                + std::to_string(ar.Position()));
        return false;
    };

    if (ImportOldVersion(ar, fileVersion, fileBuild)) {
        if (!ar.Ok() || !endsHere())
            return "the old-version layout";
        if (TreeItem *root = tree.RootItem())
            tree.Select(root);
        return nullptr;
    }

    htmlPath = ar.ReadString();
    if (!ar.Ok())
        return "the page path";
    TreeItem *rootItem = nullptr;
    {
        // The tree's nodes and items go into the document's arena, and each node takes every
        // field from the file (see ReadingFile).
        NodeArena::Scope arenaScope(arena);
        ReadingFileScope reading(*this);
        std::unique_ptr<Node> root = CreateRoot();
        root->Serialize(ar);
        if (!ar.Ok())
            return "the project node";
        rootItem = InsertNode(root.release(), nullptr, ItemTree::Last);
        if (!ReadChildren(ar, rootItem, 1))
            return "the node tree";
    }
    if (!endsHere())
        return "the node tree";
    tree.Expand(rootItem);
    tree.Select(rootItem);
    return nullptr;
}

bool Document::ReadChildren(Archive &archive, TreeItem *parentItem, int depth)
{
    ArchiveReader *reader = archive.Reader();
    if (!reader || !parentItem) {
        archive.Fail("this archive cannot be read");
        return false;
    }
    ArchiveReader &ar = *reader;
    std::int32_t count = 0;
    if (!ReadChildCount(ar, depth, count))
        return false;
    Node *parent = parentItem->GetNode();
    for (std::int32_t i = 0; i < count; ++i) {
        if (!ChargeNodes(ar, 1))
            return false;
        std::unique_ptr<Node> node = ReadChildNode(*this, ar, parent);
        if (!node)
            return false;
        TreeItem *item = InsertNode(node.release(), parentItem, ItemTree::Last);
        if (!ReadChildren(ar, item, depth + 1))
            return false;
    }
    return true;
}

bool Document::ChargeNodes(Archive &ar, std::uint64_t count)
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

void Document::WriteChildren(Archive &ar, TreeItem *item)
{
    std::int32_t count = item->ChildCount();
    ar.Int("count", count);
    for (TreeItem *child = item->FirstChild(); child; child = child->NextSibling()) {
        Node *node = child->GetNode();
        std::int32_t code = node->typeCode;
        ar.Int("kind", code);
        node->Serialize(ar);
        WriteChildren(ar, child);
    }
}

void Document::Save(ArchiveWriter &ar)
{
    ar.WriteString(kCurrentVersion);
    ar.WriteString(kCurrentBuild);
    ar.WriteString(htmlPath);
    if (TreeItem *root = tree.RootItem()) {
        root->GetNode()->Serialize(ar);
        WriteChildren(ar, root);
    }
}

std::vector<std::uint8_t> Document::SaveToBytes()
{
    ArchiveWriter ar;
    Save(ar);
    return ar.TakeBytes();
}

bool Document::SaveToFile(const std::string &path, std::string &error)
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

bool Document::OnSaveDocument(const std::string &path, std::string *error)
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
    if (recorder)
        recorder->Saved();
    return true;
}

} // namespace tickora
