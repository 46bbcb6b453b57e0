/*
 * Saves a Read action's name, file and reset flag in that order through the archive, and turns
 * them into a Read statement that names the quoted file followed by True or False. A Read with an
 * empty file writes nothing.
 */
#include "content/readaction.h"

#include "content/nodekinds.h"
#include "core/archive.h"
#include "core/paramemitter.h"

namespace tickora {

ReadAction::ReadAction(Document *document, Node *parent) : ActionNode(document, parent, KindRead) {}

void ReadAction::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.String("file", file);
    ar.Int("reset", reset);
}

std::string ReadAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    if (file.empty())
        return {};
    return Word("Read", tokenize) + ' ' + QuotedText(file) + ' '
        + Word(reset ? "True" : "False", tokenize) + "; ";
}

} // namespace tickora
