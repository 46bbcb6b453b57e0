/*
 * Supplies the common base of action nodes. The constructor takes the node's display name and
 * bitmap from ContentKind(kindCode) and sets the tree permissions every such action shares. Word
 * and Number are the two pieces each action's GetScript builds its statement from.
 */
#include "content/zelaction.h"

#include "content/nodekinds.h"
#include "core/paramemitter.h"
#include "core/zelapp.h"
#include "core/zeldoc.h"

namespace tickora {

ZelAction::ZelAction(ZelDoc *document, ZelObject *parent, std::int32_t kindCode)
    : ZelObject(document, parent, ContentKind(kindCode).name, ContentKind(kindCode).bitmapId)
{
    typeCode = kindCode;
    // An action can be deleted, duplicated and moved, even when it is the last one. New on it adds
    // a sibling action in the same event rather than a child.
    canDelete = 1;
    canDuplicate = 1;
    canNew = 1;
    canMove = 1;
    canDeleteLast = 1;
    newMakesChild = 0;
    groupedByType = 0;
    newMakesSibling = 1;
}

TreeItem *ZelAction::InsertIntoTree(ZelDoc *document, bool, TreeItem *parentItem,
                                    TreeItem *afterItem)
{
    return document->InsertNode(this, parentItem, afterItem);
}

std::string ZelAction::Word(const char *word, bool tokenize) const
{
    // Keywords go through the application's token table, so the tokenize flag decides whether the
    // word or its token is written.
    return Document()->App().Tokenize(word, tokenize);
}

std::string ZelAction::Number(long value)
{
    std::string out;
    // Formats the value as decimal text, e.g. 500 becomes "500".
    AppendLong(out, value);
    return out;
}

} // namespace tickora
