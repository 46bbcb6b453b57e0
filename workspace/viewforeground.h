#pragma once
// The "Foreground" page of the project's tab view.

#include "workspace/zelview.h"

namespace tickora {

class ViewForeground : public ZelView
{
    Q_OBJECT
public:
    ViewForeground(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
