#pragma once
// The "Style" page of the project's tab view.

#include "workspace/zelview.h"

namespace tickora {

class ViewStyle : public ZelView
{
    Q_OBJECT
public:
    ViewStyle(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
