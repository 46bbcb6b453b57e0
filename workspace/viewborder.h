#pragma once
// The "Border" page of the project's tab view.

#include "workspace/zelview.h"

namespace tickora {

class ViewBorder : public ZelView
{
    Q_OBJECT
public:
    ViewBorder(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
