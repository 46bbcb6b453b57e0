/*
 * Maps each control kind to its shared adapter and supplies the defaults that adapters inherit:
 * the id as the object name, no wiring, never untouched, and no simple choice. MakeCombo builds
 * the combo boxes for the list controls, converting the descriptor's items and sorting them when
 * asked.
 */
#include "workspace/pages/controladapter.h"

#include "qtplatform/textcodec.h"
#include "workspace/pages/adapters.h"

#include <QComboBox>
#include <QStringList>

namespace tickora {

const ControlAdapter &ControlAdapter::For(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return LabelAdapter();
    case ControlKind::Edit:
        return EditAdapter();
    case ControlKind::MultiLineEdit:
        return MultiLineEditAdapter();
    case ControlKind::IntEdit:
        return IntEditAdapter();
    case ControlKind::Check:
        return CheckAdapter();
    case ControlKind::PushCheck:
        return PushCheckAdapter();
    case ControlKind::Radio:
        return RadioAdapter();
    case ControlKind::DropList:
        return DropListAdapter();
    case ControlKind::ComboText:
        return ComboTextAdapter();
    case ControlKind::ComboInt:
        return ComboIntAdapter();
    case ControlKind::Color:
        return ColorAdapter();
    case ControlKind::Date:
        return DateAdapter();
    case ControlKind::CheckList:
        return CheckListAdapter();
    case ControlKind::Button:
        return ButtonAdapter();
    case ControlKind::MenuButton:
        return MenuButtonAdapter();
    }
    // This line is reached only for a value outside the enum, which falls back to the label
    // adapter.
    return LabelAdapter();
}

QString ControlAdapter::ObjectName(const PageControl &c) const
{
    // The default object name is the control's id, so control 12 is named "12".
    return QString::number(c.id);
}

void ControlAdapter::Wire(const PageControl &, QWidget *, QObject *) const {}

bool ControlAdapter::Untouched(const ControlSlot &, const PageValue &) const
{
    // With this default, a control never counts as still showing what it was given.
    return false;
}

bool ControlAdapter::TakeChoice(const ControlSlot &, PageValue &) const
{
    // Kinds that are not a simple choice report false and leave the member as it is.
    return false;
}

QComboBox *MakeCombo(const PageControl &c, QWidget *parent, bool editable)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(editable);
    // NoInsert keeps a typed entry out of the list when the user presses Enter, so the items stay
    // those of the descriptor.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What the user types is what is checked and stored: completion from the list would turn
    // a typed "4" into "48" (and "Aria" into "Arial") as the user leaves the box.
    if (editable)
        combo->setCompleter(nullptr);
    QStringList items;
    for (const std::string &item : c.items)
        items << ToQString(item);
    if (c.sorted)
        items.sort(Qt::CaseInsensitive);
    combo->addItems(items);
    return combo;
}

} // namespace tickora
