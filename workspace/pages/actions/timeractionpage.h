#pragma once
// The page of a Timer action: which of the nine timers starts, and for how long.

#include "workspace/pages/propertypage.h"

namespace tickora {

class TimerActionPage : public PropertyPage
{
    Q_OBJECT
public:
    TimerActionPage(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
