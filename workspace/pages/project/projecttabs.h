#pragma once
// The tab view of the project: Project, Style, Background, Foreground, Border, Scroll Buttons
// and Output.

#include "workspace/pages/pagetabs.h"

namespace tickora {

class ProjectTabs : public PageTabs
{
    Q_OBJECT
public:
    using PageTabs::PageTabs;
    ~ProjectTabs() override;

    static int rememberedTab;

protected:
    void CreatePages() override;
    int RememberedTab() const override { return rememberedTab; }
};

} // namespace tickora
