/*
 * Saves a Timer action's timer number and duration, and writes them as a Timer statement when the
 * duration is positive.
 */
#include "content/zelactiontimer.h"

#include "core/archive.h"

namespace tickora {

ZelActionTimer::ZelActionTimer(ZelDoc *document, ZelObject *parent)
    : ZelAction(document, parent, KindTimer)
{
}

void ZelActionTimer::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("timerNumber", timerNumber);
    ar.Int("duration", duration);
}

std::string ZelActionTimer::GetScript(const std::string &, const std::string &, bool tokenize)
{
    if (duration <= 0)
        return {};
    // Timer 1 with the default 1000 gives Timer 1 1000; with a trailing space.
    return Word("Timer", tokenize) + ' ' + Number(timerNumber) + ' ' + Number(duration) + "; ";
}

} // namespace tickora
