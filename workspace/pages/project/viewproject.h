#pragma once
// The "Project" page of the project's tab view: identifier, size, highlighting, random
// headlines and margins. Writing back renames the project node after its identifier.

#include "workspace/pages/project/projectpage.h"

namespace tickora {

class ViewProject : public ProjectPage
{
    Q_OBJECT
public:
    ViewProject(const PageContext &context, QWidget *parent = nullptr);

    bool SaveToNode() override;

protected:
    void ApplyRules() override;
    void DeriveValues() override;
};

} // namespace tickora
