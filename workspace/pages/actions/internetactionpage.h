#pragma once
// The page of an Internet action: the address to open and the frame to open it in (one of
// the usual targets or any frame name).

#include "workspace/pages/propertypage.h"

namespace tickora {

class InternetActionPage : public PropertyPage
{
    Q_OBJECT
public:
    InternetActionPage(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
