#pragma once
// The adapters of the control kinds, by family; ControlAdapter::For() hands them out. Only the
// adapter files and the lookup include this.

#include "workspace/pages/controladapter.h"

class QComboBox;

namespace tickora {

const ControlAdapter &LabelAdapter();
const ControlAdapter &ButtonAdapter();
const ControlAdapter &MenuButtonAdapter();

const ControlAdapter &EditAdapter();
const ControlAdapter &MultiLineEditAdapter();
const ControlAdapter &ComboTextAdapter();

const ControlAdapter &IntEditAdapter();
const ControlAdapter &ComboIntAdapter();

const ControlAdapter &CheckAdapter();
const ControlAdapter &PushCheckAdapter();
const ControlAdapter &RadioAdapter();
const ControlAdapter &DropListAdapter();
const ControlAdapter &CheckListAdapter();

const ControlAdapter &ColorAdapter();
const ControlAdapter &DateAdapter();

// A combo box with the descriptor's items (sorted when it asks for it).
QComboBox *MakeCombo(const PageControl &c, QWidget *parent, bool editable);

} // namespace tickora
