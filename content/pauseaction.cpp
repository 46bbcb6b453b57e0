/*
 * Holds the Pause action: its name and a duration. It writes "Pause <duration>; " with the keyword
 * tokenized as asked.
 */
#include "content/pauseaction.h"

#include "content/nodekinds.h"
#include "core/archive.h"

namespace tickora {

PauseAction::PauseAction(Document *document, Node *parent) : ActionNode(document, parent, KindPause)
{
}

void PauseAction::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("duration", duration);
}

std::string PauseAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // A zero or negative duration writes nothing, so such a pause adds no statement.
    if (duration <= 0)
        return {};
    return Word("Pause", tokenize) + ' ' + Number(duration) + "; ";
}

} // namespace tickora
