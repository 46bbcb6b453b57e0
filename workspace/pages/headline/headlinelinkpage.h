#pragma once
// The "Link" page of a headline: the address opened on a click (with the remembered addresses
// offered), the target frame and the status-line text. Enabled only for a block headline.

#include "workspace/pages/propertypage.h"

namespace tickora {

class HeadlineLinkPage : public PropertyPage
{
    Q_OBJECT
public:
    HeadlineLinkPage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    void BeforeFill() override;
    void AfterTake() override;
};

} // namespace tickora
