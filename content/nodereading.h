#pragma once
// What the document's file reading and its clipboard paste share: the layout this build writes,
// the checks on a version text and on children blocks, and the reading of one node.

#include "core/node.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tickora {

class ArchiveReader;
class Document;

// The layout this build writes (and reads clipboard data in).
inline constexpr const char *kCurrentVersion = "1.10";
inline constexpr const char *kCurrentBuild = "68";

// What a node costs in memory beyond the bytes of its own text (see nodereading.cpp).
inline constexpr std::uint64_t kNodeCost = 320;

// How many bytes of node memory a file of this size may cost.
std::uint64_t NodeBudgetFor(std::size_t fileBytes);

// A version text as some version of the product wrote it: a digit, then printable ASCII.
constexpr std::size_t kMaxVersionTextBytes = 16;
bool IsVersionText(const std::string &text);

// Reads a children block's count, refusing nesting too deep and counts the bytes left cannot hold.
bool ReadChildCount(ArchiveReader &ar, int depth, std::int32_t &count);

// Reads one child's kind code and layout into a new node; nullptr when the archive failed.
std::unique_ptr<Node> ReadChildNode(Document &doc, ArchiveReader &ar, Node *parent);

// Reads and discards a children block, to prove clipboard bytes whole before they replace a
// node's data.
bool SkimChildren(Document &doc, ArchiveReader &ar, Node *parent, int depth);

// Swaps in the current layout's version strings while clipboard data is read: clipboard bytes
// are always written in the current layout, whatever file was opened last.
class CurrentLayoutScope
{
public:
    explicit CurrentLayoutScope(Document &d);
    ~CurrentLayoutScope();
    CurrentLayoutScope(const CurrentLayoutScope &) = delete;
    CurrentLayoutScope &operator=(const CurrentLayoutScope &) = delete;

private:
    Document &doc;
    std::string version;
    std::string build;
};

} // namespace tickora
