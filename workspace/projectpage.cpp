/*
 * Shared behaviour for pages that edit an ObjectProject node. A change handler goes through
 * RunRule, which first takes the controls' values into the members. It then runs the page's rule
 * and writes the members back to the controls. If taking the values fails, only the changed
 * control's value is copied in by TakeControl, and the controls are not rewritten, so what the
 * user typed stays for correction.
 */
#include "workspace/projectpage.h"

#include "content/objectproject.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

namespace tickora {

ObjectProject &ProjectPage::Project() const
{
    // Assumes the page's node really is an ObjectProject; nothing here checks its type.
    return static_cast<ObjectProject &>(*node);
}

void ProjectPage::RunRule(int changedId, const std::function<void()> &rule, bool refresh)
{
    if (!node)
        return;
    // A false result means some control refused its value and has already reported it through
    // Fail.
    valuesTaken = UpdateData(true);
    // Without this the rule would run on the old member and ignore the choice the user just made.
    if (!valuesTaken)
        TakeControl(changedId);
    rule();
    // Skipped after a failed read, because RefreshControls only writes while valuesTaken is true.
    // This keeps the refused text on screen.
    if (refresh)
        RefreshControls();
    // Reset so that a later RefreshControls call outside a rule does write the controls.
    valuesTaken = true;
}

void ProjectPage::RunRules(int changedId, bool refresh)
{
    RunRule(changedId, [this] { ApplyRules(); }, refresh);
}

void ProjectPage::RefreshControls()
{
    if (valuesTaken)
        UpdateData(false);
}

// Copies one choice control straight into its member without any range check. Edits, dates,
// colours and lists are left untouched.
void ProjectPage::TakeControl(int id)
{
    const PageControl *c = Descriptor(id);
    QWidget *w = Control(id);
    if (!c || !w)
        return;
    switch (c->kind) {
    case ControlKind::Check:
    case ControlKind::PushCheck:
        Member(id) = static_cast<long long>(static_cast<QAbstractButton *>(w)->isChecked());
        break;
    case ControlKind::DropList:
        Member(id) = static_cast<long long>(static_cast<QComboBox *>(w)->currentIndex());
        break;
    case ControlKind::Radio: {
        // The group's id names its first button or the box around the buttons.
        auto *button = qobject_cast<QAbstractButton *>(w);
        // If the id names a button, its group is used. Otherwise the id names the box, and the
        // group is found among its children.
        QButtonGroup *group = button ? button->group() : w->findChild<QButtonGroup *>();
        if (group)
            Member(id) = static_cast<long long>(group->checkedId());
        break;
    }
    default:
        break;
    }
}

} // namespace tickora
