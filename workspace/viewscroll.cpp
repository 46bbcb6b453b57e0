#include "workspace/viewscroll.h"

namespace tickora {

// The page's controls are declared here with Add() before Build() (see zelview.h); until then
// the page shows nothing and writes nothing back.
ViewScroll::ViewScroll(const PageContext &context, QWidget *parent) : ZelView(context, 2900, parent)
{
    Build();
}

} // namespace tickora
