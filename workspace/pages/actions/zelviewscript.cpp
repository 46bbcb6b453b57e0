#include "workspace/pages/actions/zelviewscript.h"

#include "content/zelactionscript.h"

#include <QLabel>

namespace tickora {

namespace {
enum : int { kIdentifier = 12101, kScript = 12102, kType = 12103 };
constexpr long long kExternal = 0;
} // namespace

ZelViewScript::ZelViewScript(const PageContext &context, QWidget *parent)
    : ZelView(context, 12100, parent)
{
    Add({0, ControlKind::Label, "Script &Type:"});
    Add(PageControl{kType, ControlKind::DropList}
            .Items({"External ZeltaScript", "JavaScript", "Internal ZeltaScript"})
            .Bind(Field(&ZelActionScript::scriptType))
            .OnChange([this] {
                TakeChoice(kType);
                ApplyRules();
            }));
    Add({0, ControlKind::Label, "&Project Identifier:"});
    Add(PageControl{kIdentifier, ControlKind::Edit}.Bind(
        Field(&ZelActionScript::projectIdentifier)));
    Add({0, ControlKind::Label, "&Script:"});
    Add(PageControl{kScript, ControlKind::MultiLineEdit}.Bind(Field(&ZelActionScript::script)));
    Build();
}

void ZelViewScript::ApplyRules()
{
    // Only an external script names the applet that runs it.
    const bool external = Value<long long>(kType) == kExternal;
    SetEnabled(kIdentifier, external);
    if (QLabel *label = LabelFor(kIdentifier))
        label->setEnabled(external);
}

} // namespace tickora
