#pragma once
// The "Project" page of the project's tab view: identifier, size, highlighting, random
// headlines and margins. Writing back renames the project node after its identifier.

#include "workspace/pages/project/projectpagebase.h"

namespace tickora {

class ProjectPage : public ProjectPageBase
{
    Q_OBJECT
public:
    ProjectPage(const PageContext &context, QWidget *parent = nullptr);

    bool SaveToNode() override;

protected:
    void ApplyRules() override;
    void DeriveValues() override;
    void AdjustShownValues(std::map<int, PageValue> &values) const override;
};

} // namespace tickora
