#pragma once
// The "Project" page of the project's tab view.

#include "workspace/zelview.h"

namespace tickora {

class ViewProject : public ZelView
{
    Q_OBJECT
public:
    ViewProject(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
