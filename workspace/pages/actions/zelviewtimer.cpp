/*
 * Builds the Timer action's page from a drop-down of timers 1 to 9 and a spinning duration field,
 * both bound to a ZelActionTimer node. Build runs after every control has been declared.
 */
#include "workspace/pages/actions/zelviewtimer.h"

#include "content/zelactiontimer.h"
#include "resources/ids/timerpageids.h"

namespace tickora {

ZelViewTimer::ZelViewTimer(const PageContext &context, QWidget *parent)
    : ZelView(context, kTimerPage, parent)
{
    // The list shows timer n as entry n - 1.
    PageGetter getTimer = [](ZelObject &n) -> PageValue {
        // A stored timerNumber of 0 gives entry -1, which matches no entry of the list.
        return static_cast<long long>(static_cast<ZelActionTimer &>(n).timerNumber) - 1;
    };
    PageSetter setTimer = [](ZelObject &n, const PageValue &v) {
        // A value that is not a number leaves the member as it is. Entry 4 stores timer 5.
        if (auto index = std::get_if<long long>(&v))
            static_cast<ZelActionTimer &>(n).timerNumber = static_cast<std::int32_t>(*index + 1);
    };
    Add({0, ControlKind::Label, "&Timer:"});
    Add(PageControl{kTimerNumber, ControlKind::DropList}
            .Items({"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            .Bind({getTimer, setTimer}));
    Add({0, ControlKind::Label, "&Duration (ms):"});
    // Range bounds the duration at 0 to 10000 ms, and Spin adds the step arrows.
    Add(PageControl{kTimerDuration, ControlKind::IntEdit}
            .Bind(Field(&ZelActionTimer::duration))
            .Range(0, 10000)
            .Spin());
    Build();
}

} // namespace tickora
