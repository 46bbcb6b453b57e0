#pragma once
// The "Border" page of the project's tab view: border style, size, smoothing, the three border
// colours (or colours derived from the background) and the frame.

#include "workspace/pages/project/projectpagebase.h"

namespace tickora {

class ProjectBorderPage : public ProjectPageBase
{
    Q_OBJECT
public:
    ProjectBorderPage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
    void DeriveValues() override;
    void AdjustShownValues(std::map<int, PageValue> &values) const override;
};

} // namespace tickora
