#pragma once
// The "Background" page of the project's tab view: the background colour and the background
// image with its style, alignment and offsets.

#include "workspace/pages/project/viewimagepage.h"

namespace tickora {

class ViewBackground : public ViewImagePage
{
    Q_OBJECT
public:
    ViewBackground(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
