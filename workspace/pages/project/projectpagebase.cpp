/*
 * Gives the project pages their node as an ObjectProject and runs a rule after a control changes:
 * the values are taken, the rule runs, and the members go back into the controls only when none
 * was refused.
 */
#include "workspace/pages/project/projectpagebase.h"

#include "content/objectproject.h"

namespace tickora {

ObjectProject &ProjectPageBase::Project() const
{
    return static_cast<ObjectProject &>(*node);
}

void ProjectPageBase::RunRule(int changedId, const std::function<void()> &rule, bool refresh)
{
    if (!node)
        return;
    valuesTaken = UpdateData(true);
    if (!valuesTaken)
        TakeChoice(changedId);
    rule();
    if (refresh)
        RefreshControls();
    // Reset afterwards, so a later RefreshControls outside a rule writes the members back again.
    valuesTaken = true;
}

void ProjectPageBase::RunRules(int changedId, bool refresh)
{
    RunRule(
        changedId, [this] { ApplyRules(); }, refresh);
}

void ProjectPageBase::RefreshControls()
{
    if (valuesTaken)
        UpdateData(false);
}

} // namespace tickora
