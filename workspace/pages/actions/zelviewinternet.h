#pragma once
// The page of an Internet action: the address to open and the frame to open it in (one of
// the usual targets or any frame name).

#include "workspace/pages/zelview.h"

namespace tickora {

class ZelViewInternet : public ZelView
{
    Q_OBJECT
public:
    ZelViewInternet(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
