/*
 * Saves a Cursor action's name and cursor number, and writes it as Cursor followed by the number.
 * The number is not checked, so every Cursor action adds a statement.
 */
#include "content/zelactioncursor.h"

#include "core/archive.h"

namespace tickora {

ZelActionCursor::ZelActionCursor(ZelDoc *document, ZelObject *parent)
    : ZelAction(document, parent, KindCursor)
{
}

void ZelActionCursor::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("cursor", cursor);
}

std::string ZelActionCursor::GetScript(const std::string &, const std::string &, bool tokenize)
{
    return Word("Cursor", tokenize) + ' ' + Number(cursor) + "; ";
}

} // namespace tickora
