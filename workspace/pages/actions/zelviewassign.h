#pragma once
// The page of an Assign action: the variable, the operation and its operands. The second
// operand only counts for Add and Subtract.

#include "workspace/pages/zelview.h"

namespace tickora {

class ZelViewAssign : public ZelView
{
    Q_OBJECT
public:
    ZelViewAssign(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    void BeforeFill() override;
};

} // namespace tickora
