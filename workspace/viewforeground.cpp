#include "workspace/viewforeground.h"

namespace tickora {

// The page's controls are declared here with Add() before Build() (see zelview.h); until then
// the page shows nothing and writes nothing back.
ViewForeground::ViewForeground(const PageContext &context, QWidget *parent) : ZelView(context, 1901, parent)
{
    Build();
}

} // namespace tickora
