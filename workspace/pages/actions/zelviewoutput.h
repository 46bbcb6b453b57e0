#pragma once
// The page of an Output action: the text (with dynamic-text tokens from the "&Dynamic" menu)
// and whether it goes to the status line or the console.

#include "workspace/pages/zelview.h"

namespace tickora {

class ZelViewOutput : public ZelView
{
    Q_OBJECT
public:
    ZelViewOutput(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
