#include "workspace/viewborder.h"

namespace tickora {

// The page's controls are declared here with Add() before Build() (see zelview.h); until then
// the page shows nothing and writes nothing back.
ViewBorder::ViewBorder(const PageContext &context, QWidget *parent) : ZelView(context, 1500, parent)
{
    Build();
}

} // namespace tickora
