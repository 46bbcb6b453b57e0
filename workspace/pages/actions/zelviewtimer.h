#pragma once
// The page of a Timer action: which of the nine timers starts, and for how long.

#include "workspace/pages/zelview.h"

namespace tickora {

class ZelViewTimer : public ZelView
{
    Q_OBJECT
public:
    ZelViewTimer(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
