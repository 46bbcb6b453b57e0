#pragma once
// ActionNode: what the nine action kinds share. An action sits in its event's block: it can be
// deleted (the last one too), duplicated and moved within its event, and New beside it adds
// another action. Its name, bitmap and property view come from its kind (content/nodekinds.h);
// each action keeps only its fields (Serialize) and the statement it writes (GetScript).

#include "core/node.h"

#include <cstdint>
#include <string>

namespace tickora {

class ActionNode : public Node
{
public:
    ActionNode(Document *document, Node *parent, std::int32_t kindCode);

    TreeItem *InsertIntoTree(Document *document, bool withDefaults, TreeItem *parentItem,
                             TreeItem *afterItem) override;

protected:
    // A script word, as its token when the page is tokenized. Values are inserted as the user
    // typed them, without escaping: the applet reads them verbatim between its quotes and braces.
    std::string Word(const char *word, bool tokenize) const;
    static std::string Number(long value);
};

} // namespace tickora
