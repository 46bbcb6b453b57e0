#pragma once
// The "Output" page of the project's tab view.

#include "workspace/zelview.h"

namespace tickora {

class ViewOutput : public ZelView
{
    Q_OBJECT
public:
    ViewOutput(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
