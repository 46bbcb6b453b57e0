/*
 * Saves a Timer action's name, timer number and duration, and writes it as a Timer statement with
 * both numbers.
 */
#include "content/timeraction.h"

#include "content/nodekinds.h"
#include "core/archive.h"

namespace tickora {

TimerAction::TimerAction(Document *document, Node *parent) : ActionNode(document, parent, KindTimer)
{
}

void TimerAction::Serialize(Archive &ar)
{
    ar.String("name", name);
    ar.Int("timerNumber", timerNumber);
    ar.Int("duration", duration);
}

std::string TimerAction::GetScript(const std::string &, const std::string &, bool tokenize)
{
    // A zero or negative duration drops the statement. Timer 2 with duration 500 gives Timer 2
    // 500; and a space.
    if (duration <= 0)
        return {};
    return Word("Timer", tokenize) + ' ' + Number(timerNumber) + ' ' + Number(duration) + "; ";
}

} // namespace tickora
