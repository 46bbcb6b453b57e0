/*
 * Builds the Script action's page from a drop-down of script kinds, a project identifier field and
 * a multi-line script field. ApplyRules enables the identifier and its label only while the
 * external kind is chosen, and it runs again on each change of kind.
 */
#include "workspace/pages/actions/zelviewscript.h"

#include "content/zelactionscript.h"
#include "resources/ids/scriptpageids.h"

#include <QLabel>

namespace tickora {

namespace {
// This is the index of "External ZeltaScript" in the drop-down, so reordering the items must keep
// it in step.
constexpr long long kExternal = 0;
} // namespace

ZelViewScript::ZelViewScript(const PageContext &context, QWidget *parent)
    : ZelView(context, kScriptPage, parent)
{
    Add({0, ControlKind::Label, "Script &Type:"});
    Add(PageControl{kScriptType, ControlKind::DropList}
            .Items({"External ZeltaScript", "JavaScript", "Internal ZeltaScript"})
            .Bind(Field(&ZelActionScript::scriptType))
            .OnChange([this] {
                // The new kind is taken first, even while another control holds a refused value,
                // so the rules that follow work with the kind just picked.
                TakeChoice(kScriptType);
                ApplyRules();
            }));
    Add({0, ControlKind::Label, "&Project Identifier:"});
    Add(PageControl{kScriptIdentifier, ControlKind::Edit}.Bind(
        Field(&ZelActionScript::projectIdentifier)));
    Add({0, ControlKind::Label, "&Script:"});
    Add(PageControl{kScriptText, ControlKind::MultiLineEdit}.Bind(Field(&ZelActionScript::script)));
    Build();
}

void ZelViewScript::ApplyRules()
{
    // Only an external script names the applet that runs it.
    const bool external = Value<long long>(kScriptType) == kExternal;
    SetEnabled(kScriptIdentifier, external);
    // LabelFor may find no label, and then only the field changes state.
    if (QLabel *label = LabelFor(kScriptIdentifier))
        label->setEnabled(external);
}

} // namespace tickora
