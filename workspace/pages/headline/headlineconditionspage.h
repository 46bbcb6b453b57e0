#pragma once
// The "Conditions" page of a headline: the days of the week on which it is shown and the
// optional first and last dates.

#include "workspace/pages/propertypage.h"

namespace tickora {

class HeadlineConditionsPage : public PropertyPage
{
    Q_OBJECT
public:
    HeadlineConditionsPage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    std::vector<int> WriteOrder() const override;
};

} // namespace tickora
