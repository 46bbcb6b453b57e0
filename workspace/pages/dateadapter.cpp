// Adapter of the date control (short date format); the member is an OLE date.

#include "workspace/pages/adapters.h"

#include <QDateEdit>
#include <QLocale>

#include <cmath>

namespace tickora {

namespace {

const QDate kOleEpoch(1899, 12, 30);

QDate QDateFromOle(const OleDate &d)
{
    return kOleEpoch.addDays(static_cast<qint64>(std::floor(d.days)));
}

class DateKind : public ControlAdapter
{
public:
    QWidget *Create(const PageControl &, QWidget *parent, const PartSink &) const override
    {
        auto *date = new QDateEdit(parent);
        date->setCalendarPopup(true);
        date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
        return date;
    }
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        auto *date = static_cast<QDateEdit *>(slot.widget);
        const OleDate *d = std::get_if<OleDate>(&member);
        date->setDate(d && d->status == OleDate::Valid ? QDateFromOle(*d)
                                                       : QDate::currentDate());
        slot.state.shownDate = date->date();
        slot.state.heldDays = d ? d->days : 0.0;
    }
    ReadResult Read(ControlSlot &slot, PageValue &member, const QWidget *page) const override
    {
        const QDate shown = static_cast<QDateEdit *>(slot.widget)->date();
        // A date the node does not hold (null or invalid in a file) shows as today; once the
        // control is in use, the date the user sees is the one to keep, or the headline would
        // carry a date in use that the generated page leaves out.
        const OleDate *held = std::get_if<OleDate>(&member);
        const bool unsetInUse =
            held && held->status != OleDate::Valid && slot.widget->isEnabledTo(page);
        if (shown == slot.state.shownDate && held && !unsetInUse)
            return {};
        // A changed day keeps the time of day the node had.
        const double old = held && held->status == OleDate::Valid ? slot.state.heldDays : 0.0;
        const double fraction = std::isfinite(old) ? old - std::floor(old) : 0.0;
        OleDate d;
        d.status = OleDate::Valid;
        d.days = static_cast<double>(kOleEpoch.daysTo(shown)) + fraction;
        member = d;
        slot.state.shownDate = shown;
        slot.state.heldDays = d.days;
        return {};
    }
};

} // namespace

const ControlAdapter &DateAdapter()
{
    static const DateKind adapter;
    return adapter;
}

} // namespace tickora
