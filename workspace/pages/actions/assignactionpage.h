#pragma once
// The page of an Assign action: the variable, the operation and its operands. The second
// operand only counts for Add and Subtract.

#include "workspace/pages/propertypage.h"

namespace tickora {

class AssignActionPage : public PropertyPage
{
    Q_OBJECT
public:
    AssignActionPage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    void BeforeFill() override;
};

} // namespace tickora
