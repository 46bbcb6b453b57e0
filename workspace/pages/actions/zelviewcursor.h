#pragma once
// The page of a Cursor action: the mouse cursor the applet shows.

#include "workspace/pages/zelview.h"

namespace tickora {

class ZelViewCursor : public ZelView
{
    Q_OBJECT
public:
    ZelViewCursor(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
