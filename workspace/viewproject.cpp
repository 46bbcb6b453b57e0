#include "workspace/viewproject.h"

namespace tickora {

// The page's controls are declared here with Add() before Build() (see zelview.h); until then
// the page shows nothing and writes nothing back.
ViewProject::ViewProject(const PageContext &context, QWidget *parent) : ZelView(context, 2300, parent)
{
    Build();
}

} // namespace tickora
