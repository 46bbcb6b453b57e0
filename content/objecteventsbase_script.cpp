// The events list writes nothing of its own: its text is that of its events.
#include "content/objecteventsbase.h"

namespace tickora {

std::string ObjectEventsBase::GetScript(const std::string &childrenText, const std::string &, bool)
{
    return childrenText;
}

} // namespace tickora
