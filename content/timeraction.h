#pragma once
// The Timer action: starts one of the applet's nine timers.

#include "content/actionnode.h"

#include <cstdint>
#include <string>

namespace tickora {

class TimerAction : public ActionNode
{
public:
    TimerAction(Document *document, Node *parent);

    void Serialize(Archive &ar) override;
    std::string GetScript(const std::string &childrenText, const std::string &inherited,
                          bool tokenize) override;

    std::int32_t timerNumber = 1;
    std::int32_t duration = 1000;
};

} // namespace tickora
