#pragma once
// The page of a Read action: the parameter file to read and whether the applet resets first.

#include "workspace/pages/zelview.h"

namespace tickora {

class ZelViewRead : public ZelView
{
    Q_OBJECT
public:
    ZelViewRead(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
