#pragma once
// ProjectPageBase: what the seven pages of the project's tab view share on top of the page engine:
// the project node they edit, and the way a rule runs after the user changed a control.
//
// A rule first takes the page's values. When one of them is refused (its message is shown), the
// controls after it were not read, so their members are older than what the user typed; the
// control that triggered the rule is read anyway, and the rule does not write the members back
// into the controls, which would throw the user's typing away.

#include "workspace/pages/propertypage.h"

#include <functional>

namespace tickora {

class ObjectProject;

class ProjectPageBase : public PropertyPage
{
    Q_OBJECT
public:
    using PropertyPage::PropertyPage;

protected:
    ObjectProject &Project() const;
    // Takes the page's values for a rule triggered by control `changedId` and runs `rule` (or
    // all the page's rules); with `refresh`, the members go back into the controls afterwards.
    void RunRule(int changedId, const std::function<void()> &rule, bool refresh = false);
    void RunRules(int changedId, bool refresh = false);
    // Members -> controls, unless the values just taken were refused.
    void RefreshControls();
    bool ValuesTaken() const { return valuesTaken; }

private:
    bool valuesTaken = true;
};

} // namespace tickora
