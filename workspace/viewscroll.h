#pragma once
// The "Scroll Buttons" page of the project's tab view.

#include "workspace/zelview.h"

namespace tickora {

class ViewScroll : public ZelView
{
    Q_OBJECT
public:
    ViewScroll(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
