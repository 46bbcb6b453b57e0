#pragma once
// The page of a Pause action: how long the applet waits.

#include "workspace/pages/zelview.h"

namespace tickora {

class ZelViewPause : public ZelView
{
    Q_OBJECT
public:
    ZelViewPause(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
