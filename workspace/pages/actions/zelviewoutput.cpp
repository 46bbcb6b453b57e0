#include "workspace/pages/actions/zelviewoutput.h"

#include "content/zelactionoutput.h"
#include "workspace/pages/headline/dynamicmenu.h"

#include <QLineEdit>
#include <QToolButton>

namespace tickora {

namespace {
enum : int { kText = 11701, kStatus = 11702, kConsole = 11703, kDynamic = 11704 };
} // namespace

ZelViewOutput::ZelViewOutput(const PageContext &context, QWidget *parent)
    : ZelView(context, 11700, parent)
{
    Add({0, ControlKind::Label, "Output to:"});
    Add(PageControl{kStatus, ControlKind::Radio}
            .Radios({kStatus, kConsole}, {"&Status Line", "&Console (Debug)"})
            .Bind(Field(&ZelActionOutput::destination)));
    Add({0, ControlKind::Label, "&Text:"});
    Add(PageControl{kText, ControlKind::Edit}.Bind(Field(&ZelActionOutput::text)));
    Add({kDynamic, ControlKind::MenuButton, "&Dynamic"});
    Build();
    Control(kDynamic)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *text = static_cast<QLineEdit *>(Control(kText));
    static_cast<QToolButton *>(Control(kDynamic))->setMenu(CreateDynamicMenu(this, text));
}

} // namespace tickora
