/*
 * The default node does nothing for most operations, and these defaults return empty or neutral
 * results, so a kind overrides only the operations it needs. AppendScript appends whatever
 * GetScript builds. CreateBitmap lets the parent choose the resource number and marks the bitmap
 * loaded unless that number is -1. Capabilities looks up the node's typeCode in the global kind
 * registry.
 */
#include "core/node.h"

#include "core/nodekindregistry.h"

#include "core/archive.h"

namespace tickora {

Node::Node(Document *document, Node *parent, std::string name, std::int32_t bitmapId)
    : name(std::move(name)), bitmapId(bitmapId), document(document), parent(parent)
{
}

Node::~Node()
{
    FreeBitmap();
}

void Node::Serialize(Archive &) {}

void Node::AppendScript(std::string &out, const std::string &childrenText,
                        const std::string &inherited, bool tokenize)
{
    out += GetScript(childrenText, inherited, tokenize);
}

std::int32_t Node::GetChildBitmap(const Node *, std::int32_t defaultId) const
{
    return defaultId;
}

void Node::CreateBitmap()
{
    // The core keeps only the resource number; the workspace maps numbers to icons.
    FreeBitmap();
    // A node without a parent keeps its own number; the base GetChildBitmap gives back the number
    // it was passed.
    if (parent)
        bitmapId = parent->GetChildBitmap(this, bitmapId);
    // -1 stands for no bitmap, so HasBitmap stays false.
    bitmapLoaded = bitmapId != -1;
}

void Node::FreeBitmap()
{
    bitmapLoaded = false;
}

TreeItem *Node::InsertIntoTree(Document *, bool, TreeItem *, TreeItem *)
{
    return nullptr;
}

std::unique_ptr<Node> Node::CreateChild()
{
    return nullptr;
}

const NodeCapabilities &Node::Capabilities() const
{
    // Static, so the reference returned for an unregistered kind stays valid after the call.
    static const NodeCapabilities defaults;
    const NodeKind *kind = NodeKindRegistry::Global().Find(typeCode);
    return kind ? kind->capabilities : defaults;
}

std::string Node::GetChildScript(const Node *, bool)
{
    return {};
}

std::string Node::GetScript(const std::string &, const std::string &, bool)
{
    return {};
}

int Node::GetHelpId() const
{
    return 0;
}

void Node::NumberImages() {}

} // namespace tickora
