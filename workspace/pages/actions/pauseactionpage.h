#pragma once
// The page of a Pause action: how long the applet waits.

#include "workspace/pages/propertypage.h"

namespace tickora {

class PauseActionPage : public PropertyPage
{
    Q_OBJECT
public:
    PauseActionPage(const PageContext &context, QWidget *parent = nullptr);
};

} // namespace tickora
