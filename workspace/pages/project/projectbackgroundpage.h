#pragma once
// The "Background" page of the project's tab view: the background colour and the background
// image with its style, alignment and offsets.

#include "workspace/pages/project/projectimagepage.h"

namespace tickora {

class ProjectBackgroundPage : public ProjectImagePage
{
    Q_OBJECT
public:
    ProjectBackgroundPage(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
