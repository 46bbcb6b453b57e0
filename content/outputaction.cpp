/*
 * Holds the Output action: its name, a destination number and a text. It writes one statement,
 * made of the Output keyword (tokenized as asked), the destination, the quoted text and "; ".
 */
#include "content/outputaction.h"

#include "content/nodekinds.h"
#include "core/archive.h"
#include "core/paramemitter.h"

namespace tickora {

OutputAction::OutputAction(Document *document, Node *parent)
    : ActionNode(document, parent, KindOutput)
{
}

void OutputAction::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("destination", destination);
    ar.String("text", text);
}

std::string OutputAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    return Word("Output", tokenize) + ' ' + Number(destination) + ' ' + QuotedText(text) + "; ";
}

} // namespace tickora
