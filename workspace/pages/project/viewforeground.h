#pragma once
// The "Foreground" page of the project's tab view: the mask image drawn over the project, with
// its style, alignment and offsets.

#include "workspace/pages/project/viewimagepage.h"

namespace tickora {

class ViewForeground : public ViewImagePage
{
    Q_OBJECT
public:
    ViewForeground(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
