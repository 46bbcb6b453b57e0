/*
 * Builds the Script action's page from a type drop list, a project identifier edit and a
 * multi-line script edit, all bound to ScriptAction. Changing the type re-runs ApplyRules, which
 * enables the identifier and its label only for the first type.
 */
#include "workspace/pages/actions/scriptactionpage.h"

#include "content/scriptaction.h"
#include "resources/ids/scriptpageids.h"

#include <QLabel>

namespace tickora {

namespace {
// The position of "External ZeltaScript" in the type list, so it must follow any reordering of
// those entries.
constexpr long long kExternal = 0;
} // namespace

ScriptActionPage::ScriptActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kScriptPage, parent)
{
    Add({0, ControlKind::Label, "Script &Type:"});
    Add(PageControl{kScriptType, ControlKind::DropList}
            .Items({"External ZeltaScript", "JavaScript", "Internal ZeltaScript"})
            .Bind(Field(&ScriptAction::scriptType))
            .OnChange([this] {
                // The choice is taken before ApplyRules so the rules work from the newly selected
                // entry.
                TakeChoice(kScriptType);
                ApplyRules();
            }));
    Add({0, ControlKind::Label, "&Project Identifier:"});
    Add(PageControl{kScriptIdentifier, ControlKind::Edit}.Bind(
        Field(&ScriptAction::projectIdentifier)));
    Add({0, ControlKind::Label, "&Script:"});
    Add(PageControl{kScriptText, ControlKind::MultiLineEdit}.Bind(Field(&ScriptAction::script)));
    Build();
}

void ScriptActionPage::ApplyRules()
{
    // Only an external script names the applet that runs it.
    const bool external = Value<long long>(kScriptType) == kExternal;
    SetEnabled(kScriptIdentifier, external);
    if (QLabel *label = LabelFor(kScriptIdentifier))
        label->setEnabled(external);
}

} // namespace tickora
