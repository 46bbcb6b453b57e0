#include "workspace/viewbackground.h"

namespace tickora {

// The page's controls are declared here with Add() before Build() (see zelview.h); until then
// the page shows nothing and writes nothing back.
ViewBackground::ViewBackground(const PageContext &context, QWidget *parent) : ZelView(context, 2400, parent)
{
    Build();
}

} // namespace tickora
