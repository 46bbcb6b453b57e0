// The events list writes nothing of its own: its text is that of its events.
#include "content/zelobjectevents.h"

namespace tickora {

std::string ZelObjectEvents::GetScript(const std::string &childrenText, const std::string &, bool)
{
    return childrenText;
}

} // namespace tickora
