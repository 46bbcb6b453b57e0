// Adapter of the date control (short date format); the member is an OLE date. A date the node
// does not hold (null, or invalid in a file) shows as "(none)" and stays so until the user
// picks a day.

#include "workspace/pages/adapters.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QLocale>

#include <cmath>

namespace tickora {

namespace {

const QDate kOleEpoch(1899, 12, 30);
// The control's lowest date stands for "no date"; no headline is shown in the year 100.
const QDate kNoDate(100, 1, 1);

QDate QDateFromOle(const OleDate &d)
{
    return kOleEpoch.addDays(static_cast<qint64>(std::floor(d.days)));
}

// A date box that can show "no date". Stepping or opening the calendar from there starts at
// today, not at the year 100.
class DateBox : public QDateEdit
{
public:
    explicit DateBox(QWidget *parent) : QDateEdit(parent)
    {
        setCalendarPopup(true);
        setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
        setMinimumDate(kNoDate);
        setSpecialValueText(QStringLiteral("(none)"));
        calendarWidget()->installEventFilter(this);
    }
    bool IsNoDate() const { return date() == kNoDate; }
    void stepBy(int steps) override
    {
        if (IsNoDate())
            setDate(QDate::currentDate());
        else
            QDateEdit::stepBy(steps);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == calendarWidget() && event->type() == QEvent::Show && IsNoDate()) {
            const QDate today = QDate::currentDate();
            calendarWidget()->setCurrentPage(today.year(), today.month());
        }
        return QDateEdit::eventFilter(watched, event);
    }
    StepEnabled stepEnabled() const override
    {
        return IsNoDate() ? StepUpEnabled | StepDownEnabled : QDateEdit::stepEnabled();
    }
};

class DateKind : public ControlAdapter
{
public:
    QWidget *Create(const PageControl &, QWidget *parent, const PartSink &) const override
    {
        return new DateBox(parent);
    }
    ControlPlacement Placement() const override { return ControlPlacement::LeftField; }
    void Write(ControlSlot &slot, const PageValue &member) const override
    {
        auto *date = static_cast<QDateEdit *>(slot.widget);
        const OleDate *d = std::get_if<OleDate>(&member);
        const bool held = d && d->status == OleDate::Valid && std::isfinite(d->days);
        date->setDate(held ? QDateFromOle(*d) : kNoDate);
        slot.state.shownDate = date->date();
        slot.state.heldDays = d ? d->days : 0.0;
    }
    ReadResult Read(ControlSlot &slot, PageValue &member, const QWidget *) const override
    {
        const QDate shown = static_cast<QDateEdit *>(slot.widget)->date();
        // Untouched, the member keeps the node's value exactly, a missing date included: the
        // page generated for it leaves the date out, as the control says.
        if (shown == slot.state.shownDate && std::holds_alternative<OleDate>(member))
            return {};
        OleDate d;
        if (shown == kNoDate) {
            d.status = OleDate::Null;
        } else {
            // A changed day keeps the time of day the node had.
            const OleDate *held = std::get_if<OleDate>(&member);
            const double old = held && held->status == OleDate::Valid ? slot.state.heldDays : 0.0;
            const double fraction = std::isfinite(old) ? old - std::floor(old) : 0.0;
            d.status = OleDate::Valid;
            d.days = static_cast<double>(kOleEpoch.daysTo(shown)) + fraction;
        }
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
