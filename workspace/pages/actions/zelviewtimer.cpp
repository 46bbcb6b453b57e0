#include "workspace/pages/actions/zelviewtimer.h"

#include "content/zelactiontimer.h"

namespace tickora {

namespace {
enum : int { kTimer = 11601, kDuration = 11602 };
} // namespace

ZelViewTimer::ZelViewTimer(const PageContext &context, QWidget *parent)
    : ZelView(context, 11600, parent)
{
    // The list shows timer n as entry n - 1.
    PageGetter getTimer = [](ZelObject &n) -> PageValue {
        return static_cast<long long>(static_cast<ZelActionTimer &>(n).timerNumber) - 1;
    };
    PageSetter setTimer = [](ZelObject &n, const PageValue &v) {
        if (auto index = std::get_if<long long>(&v))
            static_cast<ZelActionTimer &>(n).timerNumber = static_cast<std::int32_t>(*index + 1);
    };
    Add({0, ControlKind::Label, "&Timer:"});
    Add(PageControl{kTimer, ControlKind::DropList}
            .Items({"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            .Bind({getTimer, setTimer}));
    Add({0, ControlKind::Label, "&Duration (ms):"});
    Add(PageControl{kDuration, ControlKind::IntEdit}
            .Bind(Field(&ZelActionTimer::duration))
            .Range(0, 10000)
            .Spin());
    Build();
}

} // namespace tickora
