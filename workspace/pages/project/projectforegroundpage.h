#pragma once
// The "Foreground" page of the project's tab view: the mask image drawn over the project, with
// its style, alignment and offsets.

#include "workspace/pages/project/projectimagepage.h"

namespace tickora {

class ProjectForegroundPage : public ProjectImagePage
{
    Q_OBJECT
public:
    ProjectForegroundPage(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
