#pragma once
// The tab view of a headline: Headline, Link, Font and Conditions.

#include "workspace/pages/pagetabs.h"

namespace tickora {

class HeadlineTabs : public PageTabs
{
    Q_OBJECT
public:
    using PageTabs::PageTabs;
    ~HeadlineTabs() override;

    static int rememberedTab;

protected:
    void CreatePages() override;
    int RememberedTab() const override { return rememberedTab; }
};

} // namespace tickora
