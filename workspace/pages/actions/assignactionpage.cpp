#include "workspace/pages/actions/assignactionpage.h"

#include "content/assignaction.h"
#include "content/document.h"
#include "content/nodekinds.h"
#include "core/itemtree.h"
#include "qtplatform/textcodec.h"
#include "resources/ids/assignpageids.h"

#include <QComboBox>
#include <QLabel>

#include <set>

namespace tickora {

namespace {
constexpr long long kSet = 0;
} // namespace

AssignActionPage::AssignActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kAssignPage, parent)
{
    Add({0, ControlKind::Label, "V&ariable:"});
    Add(PageControl{kAssignVariable, ControlKind::ComboText}.Sorted().Bind(
        Field(&AssignAction::variable)));
    Add({0, ControlKind::Label, "&Operation:"});
    Add(PageControl{kAssignOperation, ControlKind::DropList}
            .Items({"Set", "Add", "Subtract"})
            .Bind(Field(&AssignAction::operation))
            .OnChange([this] {
                TakeChoice(kAssignOperation);
                ApplyRules();
            }));
    Add({0, ControlKind::Label, "Operand &1:"});
    Add(PageControl{kAssignOperand1, ControlKind::ComboText}
            .Items({"mouseX", "mouseY"})
            .Bind(Field(&AssignAction::operand1)));
    Add({0, ControlKind::Label, "Operand &2:"});
    Add(PageControl{kAssignOperand2, ControlKind::ComboText}
            .Items({"mouseX", "mouseY"})
            .Bind(Field(&AssignAction::operand2)));
    Build();
}

// The list offers the variables the project's other Assign actions already set, so a name is
// picked rather than typed again (and mistyped).
void AssignActionPage::BeforeFill()
{
    // Actions sit in the events of an events list below the project; headlines are skipped
    // without a look inside.
    std::set<QString> names;
    for (TreeItem *top = ctx.doc.Tree().RootItem(); top; top = top->NextSibling()) {
        for (TreeItem *list = top->FirstChild(); list; list = list->NextSibling()) {
            const Node *node = list->GetNode();
            if (!node || (node->typeCode != KindProjectEvents && node->typeCode != KindEventList))
                continue;
            for (TreeItem *event = list->FirstChild(); event; event = event->NextSibling()) {
                for (TreeItem *action = event->FirstChild(); action;
                     action = action->NextSibling()) {
                    auto *assign = dynamic_cast<AssignAction *>(action->GetNode());
                    if (assign && !assign->variable.empty())
                        names.insert(ToQString(assign->variable));
                }
            }
        }
    }
    auto *combo = static_cast<QComboBox *>(Control(kAssignVariable));
    combo->clear();
    for (const QString &name : names)
        combo->addItem(name);
}

void AssignActionPage::ApplyRules()
{
    // Set keeps the second operand's text (it is still stored) but has no use for it.
    const bool second = Value<long long>(kAssignOperation) != kSet;
    SetEnabled(kAssignOperand2, second);
    if (QLabel *label = LabelFor(kAssignOperand2))
        label->setEnabled(second);
}

} // namespace tickora
