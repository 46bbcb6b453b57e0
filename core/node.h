#pragma once
// The base of every node of a project tree. A node knows its document and its parent; the order
// and nesting of nodes is held by the document's item tree, whose items own the nodes.

#include "core/nodearena.h"
#include "core/nodename.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tickora {

class Archive;
class TreeItem;
class Document; // content/document.h; the core only holds the pointer and hands it back

// What the tree commands allow on a node of a kind (its row in the node-kind registry).
struct NodeCapabilities {
    std::int32_t canDelete = 1;
    std::int32_t canDuplicate = 1;
    std::int32_t canNew = 1;
    std::int32_t canMove = 1;
    std::int32_t canDeleteLast = 0;
    std::int32_t newMakesChild = 0;
    std::int32_t groupedByType = 0;
    std::int32_t newMakesSibling = 0;
};

class Node : public ArenaObject
{
public:
    Node(Document *document, Node *parent, std::string name, std::int32_t bitmapId);
    virtual ~Node();
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    // The node's layout in the project file (and on the clipboard). The base transfers nothing.
    virtual void Serialize(Archive &ar);

    // Node operations, in slot order.
    virtual std::int32_t GetChildBitmap(const Node *child, std::int32_t defaultId) const;
    virtual void CreateBitmap();
    virtual void FreeBitmap();
    // Inserts this node into the document's tree; the tree adopts the node. With `withDefaults`
    // a kind also creates its default children. Returns the new item (nullptr in the base).
    virtual TreeItem *InsertIntoTree(Document *document, bool withDefaults, TreeItem *parentItem,
                                     TreeItem *afterItem);
    virtual std::unique_ptr<Node> CreateChild();
    virtual std::string GetChildScript(const Node *child, bool tokenize);
    virtual std::string GetScript(const std::string &childrenText, const std::string &inherited,
                                  bool tokenize);
    // GetScript's text appended to `out`. A kind written once per headline of a page builds its
    // statement in place here, so a page's many statements share one buffer.
    virtual void AppendScript(std::string &out, const std::string &childrenText,
                              const std::string &inherited, bool tokenize);
    virtual int GetHelpId() const;
    // Adds the images this node's GetScript numbers to the document's image list, in the same
    // order, without building the script: for a page whose text ahead of this node's needs
    // the numbers. The base numbers none.
    virtual void NumberImages();

    Document *GetDocument() const { return document; }
    Node *ParentNode() const { return parent; }
    void SetParentNode(Node *p) { parent = p; }
    bool HasBitmap() const { return bitmapLoaded; }
    // The capabilities of the node's kind; a kind not registered has the defaults.
    const NodeCapabilities &Capabilities() const;

    NodeName name;
    std::int32_t bitmapId = -1;
    std::int32_t typeCode = 0;

private:
    Document *document;
    Node *parent;
    bool bitmapLoaded = false;
};

} // namespace tickora
