#pragma once
// The "Style" page of the project's tab view: the display style and its spacings, pauses and
// rates. Which timings apply depends on the style; the others are disabled or hidden but keep
// their values.

#include "workspace/pages/project/projectpagebase.h"

namespace tickora {

class ProjectStylePage : public ProjectPageBase
{
    Q_OBJECT
public:
    ProjectStylePage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
};

} // namespace tickora
