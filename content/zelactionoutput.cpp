/*
 * Saves an Output action's destination number and text. It writes them as an Output statement with
 * the text in single quotes and always produces a statement, even for empty text.
 */
#include "content/zelactionoutput.h"

#include "core/archive.h"

namespace tickora {

ZelActionOutput::ZelActionOutput(ZelDoc *document, ZelObject *parent)
    : ZelAction(document, parent, KindOutput)
{
}

void ZelActionOutput::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("destination", destination);
    ar.String("text", text);
}

std::string ZelActionOutput::GetScript(const std::string &, const std::string &, bool tokenize)
{
    return Word("Output", tokenize) + ' ' + Number(destination) + " '" + text + "'; ";
}

} // namespace tickora
