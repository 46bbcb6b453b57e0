/*
 * Stores a Cursor action's number and always writes it: cursor 3 gives the Cursor word, " 3" and
 * "; ".
 */
#include "content/cursoraction.h"

#include "content/nodekinds.h"
#include "core/archive.h"

namespace tickora {

CursorAction::CursorAction(Document *document, Node *parent)
    : ActionNode(document, parent, KindCursor)
{
}

void CursorAction::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("cursor", cursor);
}

std::string CursorAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    return Word("Cursor", tokenize) + ' ' + Number(cursor) + "; ";
}

} // namespace tickora
