#include "content/nodereading.h"

#include "content/document.h"
#include "core/archivereader.h"

namespace tickora {

namespace {

// Real projects nest four levels deep; the cap keeps hostile files from exhausting the stack.
const int kMaxDepth = 256;
// The least a child can occupy in a children block: its kind code and its own children count.
const std::size_t kMinChildBytes = 8;

// What a node costs in memory beyond the bytes of its own text: its object, its outline item and
// the allocator's share. A loaded file may spend 1.5 times its size on that, plus a floor, so
// real projects (a headline takes a few hundred bytes of file) always fit, while a file of tiny
// nodes (an empty event takes 13 bytes) cannot make loading take many times its size in memory.
// (kNodeCost, in the header, is that cost.)
const std::uint64_t kNodeBudgetFloor = std::uint64_t(64) << 20;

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

} // namespace

std::uint64_t NodeBudgetFor(std::size_t fileBytes)
{
    return std::uint64_t(fileBytes) / 2 * 3 + kNodeBudgetFloor;
}

// A version text as some version of the product wrote it: a digit first, then printable ASCII
// ("1.10", "1.00", beta builds' "1.0b" and "1.09b"). Empty, long, control or non-ASCII text
// (zeros, junk, another program's file) is no project file's header.
bool IsVersionText(const std::string &text)
{
    if (text.empty() || text.size() > kMaxVersionTextBytes || text[0] < '0' || text[0] > '9')
        return false;
    for (char c : text) {
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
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
std::unique_ptr<Node> ReadChildNode(Document &doc, ArchiveReader &ar, Node *parent)
{
    const std::size_t at = ar.Position();
    const std::int32_t code = ar.ReadInt();
    if (!ar.Ok())
        return nullptr;
    std::unique_ptr<Node> node = doc.CreateObject(parent, code);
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
bool SkimChildren(Document &doc, ArchiveReader &ar, Node *parent, int depth)
{
    std::int32_t count = 0;
    if (!ReadChildCount(ar, depth, count))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<Node> node = ReadChildNode(doc, ar, parent);
        if (!node || !SkimChildren(doc, ar, node.get(), depth + 1))
            return false;
    }
    return true;
}

CurrentLayoutScope::CurrentLayoutScope(Document &d)
    : doc(d), version(d.fileVersion), build(d.fileBuild)
{
    doc.fileVersion = kCurrentVersion;
    doc.fileBuild = kCurrentBuild;
}

CurrentLayoutScope::~CurrentLayoutScope()
{
    doc.fileVersion = version;
    doc.fileBuild = build;
}

} // namespace tickora
