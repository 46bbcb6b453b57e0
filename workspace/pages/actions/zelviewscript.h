#pragma once
// The page of a Script action: the kind of script, the applet that runs an external one, and
// the script text.

#include "workspace/pages/zelview.h"

namespace tickora {

class ZelViewScript : public ZelView
{
    Q_OBJECT
public:
    ZelViewScript(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
};

} // namespace tickora
