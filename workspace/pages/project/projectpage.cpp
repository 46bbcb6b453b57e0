#include "workspace/pages/project/projectpage.h"

#include "content/objectproject.h"

namespace tickora {

ObjectProject &ProjectPage::Project() const
{
    return static_cast<ObjectProject &>(*node);
}

void ProjectPage::RunRule(int changedId, const std::function<void()> &rule, bool refresh)
{
    if (!node)
        return;
    valuesTaken = UpdateData(true);
    if (!valuesTaken)
        TakeChoice(changedId);
    rule();
    if (refresh)
        RefreshControls();
    valuesTaken = true;
}

void ProjectPage::RunRules(int changedId, bool refresh)
{
    RunRule(
        changedId, [this] { ApplyRules(); }, refresh);
}

void ProjectPage::RefreshControls()
{
    if (valuesTaken)
        UpdateData(false);
}

} // namespace tickora
