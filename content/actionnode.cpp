/*
 * Gives every action its kind's name and bitmap from the kind code and inserts it through the
 * document. Its two helpers build script statements: a keyword, tokenized or not through the
 * application's keyword table, and a decimal number.
 */
#include "content/actionnode.h"

#include "content/application.h"
#include "content/document.h"
#include "content/nodekinds.h"
#include "core/keywordtable.h"
#include "core/paramemitter.h"

namespace tickora {

ActionNode::ActionNode(Document *document, Node *parent, std::int32_t kindCode)
    : Node(document, parent, ContentKind(kindCode).name, ContentKind(kindCode).bitmapId)
{
    typeCode = kindCode;
}

TreeItem *ActionNode::InsertIntoTree(Document *document, bool, TreeItem *parentItem,
                                     TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

std::string ActionNode::Word(const char *word, bool tokenize) const
{
    return GetDocument()->App().Keywords().Tokenize(word, tokenize);
}

std::string ActionNode::Number(long value)
{
    std::string out;
    AppendLong(out, value);
    return out;
}

} // namespace tickora
