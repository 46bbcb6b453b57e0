/*
 * Saves a Read action's name, file and reset flag, and writes a Read statement with the
 * single-quoted file and a True or False keyword.
 */
#include "content/zelactionread.h"

#include "core/archive.h"

namespace tickora {

ZelActionRead::ZelActionRead(ZelDoc *document, ZelObject *parent)
    : ZelAction(document, parent, KindRead)
{
}

void ZelActionRead::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("file", file);
    ar.Int("reset", reset);
}

std::string ZelActionRead::GetScript(const std::string &, const std::string &, bool tokenize)
{
    if (file.empty())
        return {};
    // Any nonzero reset counts as True.
    return Word("Read", tokenize) + " '" + file + "' " + Word(reset ? "True" : "False", tokenize)
        + "; ";
}

} // namespace tickora
