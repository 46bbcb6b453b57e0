#include "workspace/pages/headline/headlineconditionspage.h"

#include "content/objectheadline.h"
#include "resources/ids/conditionspageids.h"
#include "resources/ids/messageids.h"
#include "resources/stringtable.h"

#include <QGridLayout>
#include <QListWidget>
#include <QStyle>

namespace tickora {

namespace {
// The labels have no ids of their own; these only let the page arrange them.
enum : int { kCommenceLabel = -1, kExpireLabel = -2, kDaysLabel = -3 };
} // namespace

HeadlineConditionsPage::HeadlineConditionsPage(const PageContext &context, QWidget *parent)
    : PropertyPage(context, kConditionsPage, parent)
{
    const auto rule = [this] {
        UpdateData(true);
        ApplyRules();
    };
    // The list shows the fixed English day names, not the configurable ones of the applet.
    std::vector<std::string> days;
    for (int id : {kMsgSunday, kMsgMonday, kMsgTuesday, kMsgWednesday, kMsgThursday, kMsgFriday,
                   kMsgSaturday})
        days.push_back(LoadString(id));
    Add({kCommenceLabel, ControlKind::Label, "&Commence On:"});
    Add(PageControl{kConditionsUseCommence, ControlKind::Check, "Use"}
            .Bind(Field(&ObjectHeadline::useCommenceDate))
            .OnChange(rule));
    Add(PageControl{kConditionsCommenceDate, ControlKind::Date}.Bind(
        Field(&ObjectHeadline::commenceDate)));
    Add({kExpireLabel, ControlKind::Label, "E&xpire On:"});
    Add(PageControl{kConditionsUseExpiry, ControlKind::Check, "Use"}
            .Bind(Field(&ObjectHeadline::useExpiryDate))
            .OnChange(rule));
    Add(PageControl{kConditionsExpiryDate, ControlKind::Date}.Bind(
        Field(&ObjectHeadline::expiryDate)));
    Add({kDaysLabel, ControlKind::Label, "&Days:"});
    Add(PageControl{kConditionsDays, ControlKind::CheckList}.Items(days).Bind(
        Field(&ObjectHeadline::days)));
    Build();

    // Each date beside its "Use" box, the days in a column of their own.
    const auto place = [this](int id, int row, int column, int rowSpan = 1) {
        QWidget *w = Control(id);
        grid->removeWidget(w);
        grid->addWidget(w, row, column, rowSpan, 1);
    };
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    place(kCommenceLabel, 0, 0);
    place(kConditionsUseCommence, 0, 1);
    place(kConditionsCommenceDate, 0, 2);
    place(kExpireLabel, 1, 0);
    place(kConditionsUseExpiry, 1, 1);
    place(kConditionsExpiryDate, 1, 2);
    place(kDaysLabel, 0, 3);
    place(kConditionsDays, 1, 3, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 0);
    // The free width goes after the days, which are listed as wide and as tall as their names.
    grid->setColumnStretch(4, 1);
    for (int id : {kConditionsCommenceDate, kConditionsExpiryDate})
        Control(id)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *list = static_cast<QListWidget *>(Control(kConditionsDays));
    list->ensurePolished();
    const int frame = 2 * list->frameWidth();
    // Room for a scroll bar as well, for a pane too low to show all seven.
    list->setFixedWidth(list->sizeHintForColumn(0) + frame
                        + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    list->setMaximumHeight(list->count() * list->sizeHintForRow(0) + frame);
    grid->setAlignment(list, Qt::AlignLeft | Qt::AlignTop);
}

std::vector<int> HeadlineConditionsPage::WriteOrder() const
{
    return {kConditionsDays, kConditionsUseExpiry, kConditionsExpiryDate, kConditionsUseCommence,
            kConditionsCommenceDate};
}

void HeadlineConditionsPage::ApplyRules()
{
    SetEnabled(kConditionsCommenceDate, Value<long long>(kConditionsUseCommence) != 0);
    SetEnabled(kConditionsExpiryDate, Value<long long>(kConditionsUseExpiry) != 0);
}

} // namespace tickora
