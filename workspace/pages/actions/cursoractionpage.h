#pragma once
// The page of a Cursor action: the mouse cursor the applet shows.

#include "workspace/pages/propertypage.h"

namespace tickora {

class CursorActionPage : public PropertyPage
{
    Q_OBJECT
public:
    CursorActionPage(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
