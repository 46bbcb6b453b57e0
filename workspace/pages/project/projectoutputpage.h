#pragma once
// The "Output" page of the project's tab view: reading the parameters from an input file (its
// name and interval are edited in the Input Details dialog), tokenizing, the refresh rate and
// the code base.

#include "workspace/pages/project/projectpagebase.h"

namespace tickora {

class ProjectOutputPage : public ProjectPageBase
{
    Q_OBJECT
public:
    ProjectOutputPage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;

private:
    void OnDetails();
};

} // namespace tickora
