#pragma once
// The tab view of the project: Project, Style, Background, Foreground, Border, Scroll Buttons
// and Output.

#include "workspace/pages/zfcviewtab.h"

namespace tickora {

class TabProject : public ZfcViewTab
{
    Q_OBJECT
public:
    using ZfcViewTab::ZfcViewTab;
    ~TabProject() override;

    static int rememberedTab;

protected:
    void CreatePages() override;
    int RememberedTab() const override { return rememberedTab; }
};

} // namespace tickora
