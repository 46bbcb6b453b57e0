#include "workspace/pages/project/projectstylepage.h"

#include "content/objectproject.h"
#include "resources/ids/stylepageids.h"

namespace tickora {

namespace {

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

ProjectStylePage::ProjectStylePage(const PageContext &context, QWidget *parent)
    : ProjectPageBase(context, kStylePage, parent)
{
    Add({0, ControlKind::Label, "&Style:"});
    Add(PageControl{kStyleHeadlineStyle, ControlKind::DropList}
            .Items({"Smooth Scroll", "Typed Scroll", "Fade Page", "Typed Page", "Fade Single",
                    "Typed Single", "Smooth Scroll Fade Out", "Smooth Scroll Fade In",
                    "Typed Scroll Fade Out", "Typed Scroll Fade In"})
            .Bind(Field(&ObjectProject::displayStyle))
            .OnChange([this] { RunRules(kStyleHeadlineStyle); }));
    Add({0, ControlKind::Label, "&Line Spacing:"});
    Add(PageControl{kStyleLineSpacing, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::lineSpacing))
            .Range(0, 500)
            .Spin());
    Add({0, ControlKind::Label, "Bloc&k Spacing:"});
    Add(PageControl{kStyleBlockSpacing, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::blockSpacing))
            .Range(0, 1000)
            .Spin());
    Add({0, ControlKind::Label, "T&yped Pause (ms):"});
    Add(PageControl{kStyleTypedPause, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::typedPause))
            .Range(0, 5000)
            .Spin());
    Add({kStyleScrollRateLabel, ControlKind::Label, "Scroll Rate (ms):"});
    Add(PageControl{kStyleScrollRate, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::scrollRate))
            .Range(0, 5000)
            .Spin());
    Add({kStyleFadeRateLabel, ControlKind::Label, "Fade Rate (ms):"});
    Add(PageControl{kStyleFadeRate, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::fadeRate))
            .Range(0, 30000)
            .Spin());
    Add({0, ControlKind::Label, "Li&ne Pause (ms):"});
    Add(PageControl{kStyleLinePause, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::linePause))
            .Range(0, 10000)
            .Spin());
    Add({0, ControlKind::Label, "&Block Pause (ms):"});
    Add(PageControl{kStyleBlockPause, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::blockPause))
            .Range(0, 30000)
            .Spin());
    Add({0, ControlKind::Label, "&Page Pause (ms):"});
    Add(PageControl{kStylePagePause, ControlKind::IntEdit}
            .Bind(Field(&ObjectProject::pagePause))
            .Range(0, 30000)
            .Spin());
    Build();
    // The fade-rate group has the row below the scroll-rate group's; a style shows exactly one
    // of them and the hidden row takes no room, so both appear in the same place. Moving one
    // into the other's cells instead leaves the row above without its gap.
}

void ProjectStylePage::ApplyRules()
{
    const StyleRule rule = RuleFor(Value<long long>(kStyleHeadlineStyle));
    SetEnabled(kStyleBlockSpacing, rule.blockSpacing);
    SetEnabled(kStyleLinePause, rule.linePause);
    SetEnabled(kStyleTypedPause, rule.typedPause);
    for (int id : {kStyleFadeRateLabel, kStyleFadeRate})
        SetShown(id, rule.fade);
    for (int id : {kStyleScrollRateLabel, kStyleScrollRate})
        SetShown(id, !rule.fade);
    SetEnabled(kStyleFadeRate, true);
    SetEnabled(kStyleScrollRate, rule.scrollEnabled);
}

} // namespace tickora
