#include "workspace/pages/project/viewstyle.h"

#include "content/objectproject.h"

namespace tickora {

namespace {
enum : int {
    kStyle = 2801,
    kLineSpacing = 2802,
    kBlockSpacing = 2803,
    kScrollRate = 2804,
    kLinePause = 2805,
    kBlockPause = 2806,
    kTypedPause = 2807,
    kPagePause = 2814,
    kFadeRate = 2816,
    kFadeRateLabel = 2820,
    kScrollRateLabel = 2821,
};

// Which timings a display style uses. The fade-rate and scroll-rate groups share one place on
// the page: a style shows exactly one of them.
struct StyleRule {
    bool blockSpacing, linePause, typedPause, fade, scrollEnabled;
};

StyleRule RuleFor(long long style)
{
    switch (style) {
    case 1:
    case 8:
    case 9: // typed scrolls
        return {true, true, true, false, true};
    case 2: // Fade Page
        return {true, false, false, true, false};
    case 3: // Typed Page
        return {true, true, true, false, false};
    case 4: // Fade Single
        return {false, false, false, true, false};
    case 5: // Typed Single
        return {false, true, true, false, false};
    default: // smooth scrolls (0, 6, 7)
        return {true, true, false, false, true};
    }
}
} // namespace

ViewStyle::ViewStyle(const PageContext &context, QWidget *parent)
    : ProjectPage(context, 2800, parent)
{
    Add({0, ControlKind::Label, "&Style:"});
    Add(PageControl{kStyle, ControlKind::DropList}
            .Items({"Smooth Scroll", "Typed Scroll", "Fade Page", "Typed Page", "Fade Single",
                    "Typed Single", "Smooth Scroll Fade Out", "Smooth Scroll Fade In",
                    "Typed Scroll Fade Out", "Typed Scroll Fade In"})
            .Bind(Field(&ObjectProject::displayStyle))
            .OnChange([this] { RunRules(kStyle); }));
    Add({0, ControlKind::Label, "&Line Spacing:"});
    Add(PageControl{kLineSpacing, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::lineSpacing))
            .Range(0, 500)
            .Spin());
    Add({0, ControlKind::Label, "Bloc&k Spacing:"});
    Add(PageControl{kBlockSpacing, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::blockSpacing))
            .Range(0, 1000)
            .Spin());
    Add({0, ControlKind::Label, "T&yped Pause (ms):"});
    Add(PageControl{kTypedPause, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::typedPause))
            .Range(0, 5000)
            .Spin());
    Add({kScrollRateLabel, ControlKind::Label, "Scroll Rate (ms):"});
    Add(PageControl{kScrollRate, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollRate))
            .Range(0, 5000)
            .Spin());
    Add({kFadeRateLabel, ControlKind::Label, "Fade Rate (ms):"});
    Add(PageControl{kFadeRate, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::fadeRate))
            .Range(0, 30000)
            .Spin());
    Add({0, ControlKind::Label, "Li&ne Pause (ms):"});
    Add(PageControl{kLinePause, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::linePause))
            .Range(0, 10000)
            .Spin());
    Add({0, ControlKind::Label, "&Block Pause (ms):"});
    Add(PageControl{kBlockPause, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::blockPause))
            .Range(0, 30000)
            .Spin());
    Add({0, ControlKind::Label, "&Page Pause (ms):"});
    Add(PageControl{kPagePause, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::pagePause))
            .Range(0, 30000)
            .Spin());
    Build();
    // The fade-rate group has the row below the scroll-rate group's; a style shows exactly one
    // of them and the hidden row takes no room, so both appear in the same place. Moving one
    // into the other's cells instead leaves the row above without its gap.
}

void ViewStyle::ApplyRules()
{
    const StyleRule rule = RuleFor(Value<long long>(kStyle));
    SetEnabled(kBlockSpacing, rule.blockSpacing);
    SetEnabled(kLinePause, rule.linePause);
    SetEnabled(kTypedPause, rule.typedPause);
    for (int id : {kFadeRateLabel, kFadeRate})
        SetShown(id, rule.fade);
    for (int id : {kScrollRateLabel, kScrollRate})
        SetShown(id, !rule.fade);
    SetEnabled(kFadeRate, true);
    SetEnabled(kScrollRate, rule.scrollEnabled);
}

} // namespace tickora
