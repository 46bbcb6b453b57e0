/*
 * Saves a Pause action's duration and writes it as a Pause statement.
 */
#include "content/zelactionpause.h"

#include "core/archive.h"

namespace tickora {

ZelActionPause::ZelActionPause(ZelDoc *document, ZelObject *parent)
    : ZelAction(document, parent, KindPause)
{
}

void ZelActionPause::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("duration", duration);
}

std::string ZelActionPause::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // Zero or negative durations are dropped, so only a positive pause such as 250 writes Pause
    // 250; with a trailing space.
    if (duration <= 0)
        return {};
    return Word("Pause", tokenize) + ' ' + Number(duration) + "; ";
}

} // namespace tickora
