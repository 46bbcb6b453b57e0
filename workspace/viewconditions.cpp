/*
 * Builds the headline's conditions page. There are Use checks for the commence and expiry dates, a
 * date box for each, and a check list of days, all bound to ObjectHeadline fields. Clicking either
 * check reads the controls and reapplies the rule. The rule enables each date box only while its
 * check is on.
 */
#include "workspace/viewconditions.h"

#include "content/objectheadline.h"
#include "resources/stringtable.h"

namespace tickora {

namespace {
enum : int { kExpiryDate = 1101, kDays = 1102, kUseExpiry = 1103, kUseCommence = 1104,
             kCommenceDate = 1105 };
} // namespace

ViewConditions::ViewConditions(const PageContext &context, QWidget *parent)
    : ZelView(context, 1100, parent)
{
    // Reading first is what lets ApplyRules see the check state just clicked rather than the
    // loaded one.
    const auto rule = [this] {
        UpdateData(true);
        ApplyRules();
    };
    // The list shows the fixed English day names, not the configurable ones of the applet.
    std::vector<std::string> days;
    // These ids are string table entries. The list holds as many entries as there are ids here.
    for (int id : {503, 505, 507, 509, 511, 514, 516})
        days.push_back(LoadString(id));
    // Labels with id 0 have no member and no name. They only caption and buddy the control after
    // them.
    Add({0, ControlKind::Label, "&Commence On:"});
    Add(PageControl{kUseCommence, ControlKind::Check, "Use"}
            .Bind(Field(&ObjectHeadline::useCommenceDate))
            .OnChange(rule));
    Add(PageControl{kCommenceDate, ControlKind::Date}.Bind(Field(&ObjectHeadline::commenceDate)));
    Add({0, ControlKind::Label, "&Expire On:"});
    Add(PageControl{kUseExpiry, ControlKind::Check, "Use"}
            .Bind(Field(&ObjectHeadline::useExpiryDate))
            .OnChange(rule));
    Add(PageControl{kExpiryDate, ControlKind::Date}.Bind(Field(&ObjectHeadline::expiryDate)));
    Add({0, ControlKind::Label, "&Days:"});
    Add(PageControl{kDays, ControlKind::CheckList}.Items(days).Bind(Field(&ObjectHeadline::days)));
    Build();
}

// SaveToNode writes the members in this order, not in the order the controls are declared.
std::vector<int> ViewConditions::WriteOrder() const
{
    return {kDays, kUseExpiry, kExpiryDate, kUseCommence, kCommenceDate};
}

void ViewConditions::ApplyRules()
{
    // Works from the members, so it needs the controls already read, as the change rule and
    // LoadFromNode both ensure.
    SetEnabled(kCommenceDate, Value<long long>(kUseCommence) != 0);
    SetEnabled(kExpiryDate, Value<long long>(kUseExpiry) != 0);
}

} // namespace tickora
