#pragma once
// The page of a Read action: the parameter file to read and whether the applet resets first.

#include "workspace/pages/propertypage.h"

namespace tickora {

class ReadActionPage : public PropertyPage
{
    Q_OBJECT
public:
    ReadActionPage(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
