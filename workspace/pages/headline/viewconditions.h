#pragma once
// The "Conditions" page of a headline: the days of the week on which it is shown and the
// optional first and last dates.

#include "workspace/pages/zelview.h"

namespace tickora {

class ViewConditions : public ZelView
{
    Q_OBJECT
public:
    ViewConditions(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    std::vector<int> WriteOrder() const override;
};

} // namespace tickora
