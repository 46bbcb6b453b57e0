#pragma once
// The "Background" page of the project's tab view.

#include "workspace/zelview.h"

namespace tickora {

class ViewBackground : public ZelView
{
    Q_OBJECT
public:
    ViewBackground(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
