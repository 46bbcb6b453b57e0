#pragma once
// The tab view of a headline: Headline, Link, Font and Conditions.

#include "workspace/pages/zfcviewtab.h"

namespace tickora {

class TabHeadline : public ZfcViewTab
{
    Q_OBJECT
public:
    using ZfcViewTab::ZfcViewTab;
    ~TabHeadline() override;

    static int rememberedTab;

protected:
    void CreatePages() override;
    int RememberedTab() const override { return rememberedTab; }
};

} // namespace tickora
