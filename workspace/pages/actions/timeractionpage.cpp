/*
 * Builds the Timer action's property page from a drop-down of timers 1 to 9 and a spinning
 * duration field, both bound to a TimerAction node. Build runs once, after every control has been
 * declared.
 */
#include "workspace/pages/actions/timeractionpage.h"

#include "content/timeraction.h"
#include "resources/ids/timerpageids.h"

namespace tickora {

TimerActionPage::TimerActionPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kTimerPage, parent)
{
    // The list shows timer n as entry n - 1.
    PageGetter getTimer = [](Node &n) -> PageValue {
        // A stored timerNumber of 0 gives entry -1, which matches no entry of the list.
        return static_cast<long long>(static_cast<TimerAction &>(n).timerNumber) - 1;
    };
    PageSetter setTimer = [](Node &n, const PageValue &v) {
        // A value that is not a number leaves the member as it is. Entry 4 stores timer 5.
        if (auto index = std::get_if<long long>(&v))
            static_cast<TimerAction &>(n).timerNumber = static_cast<std::int32_t>(*index + 1);
    };
    Add({0, ControlKind::Label, "&Timer:"});
    Add(PageControl{kTimerNumber, ControlKind::DropList}
            .Items({"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            .Bind({getTimer, setTimer}));
    Add({0, ControlKind::Label, "&Duration (ms):"});
    // Range bounds the duration at 0 to 10000 ms, and Spin adds the step arrows.
    Add(PageControl{kTimerDuration, ControlKind::IntEdit}
            .Bind(Field(&TimerAction::duration))
            .Range(0, 10000)
            .Spin());
    Build();
}

} // namespace tickora
