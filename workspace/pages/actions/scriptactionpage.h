#pragma once
// The page of a Script action: the kind of script, the applet that runs an external one, and
// the script text.

#include "workspace/pages/propertypage.h"

namespace tickora {

class ScriptActionPage : public PropertyPage
{
    Q_OBJECT
public:
    ScriptActionPage(const PageContext &context, QWidget *parent = nullptr);

protected:
    void ApplyRules() override;
};

} // namespace tickora
