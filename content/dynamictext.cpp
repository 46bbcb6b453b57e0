// The Dynamic menu's tokens and the configurable-name statements.
#include "content/dynamictext.h"

#include "content/application.h"
#include "core/paramemitter.h"
#include "resources/ids/dynamictextids.h"

namespace tickora {

namespace {

// Appends one statement: the set keyword, the name, '=', the value quoted by AppendQuotedText,
// then "; " so statements can follow one another directly.
void AppendNameStatement(std::string &out, const std::string &set, const std::string &name,
                         const std::string &value)
{
    out += set;
    out += ' ';
    out += name;
    out += '=';
    AppendQuotedText(out, value);
    out += "; ";
}

} // namespace

const std::vector<DynamicMenuItem> &DynamicMenuItems()
{
    // Built once, on the first call, as a function-local static; the vector order is the menu
    // order, and separatorAfter marks the items the menu follows with a separator.
    static const std::vector<DynamicMenuItem> items = {
        {kDynamicDayName, "Day (name)", "${date.%A}", false},
        {kDynamicWeekDay, "Week Day", "${date.%w}", true},
        {kDynamicTime12, "Time (12 hour format)", "${date.%I:%M %p}", false},
        {kDynamicTime24, "Time (24 hour format)", "${date.%H:%M}", false},
        {kDynamicDateYmd, "Date (yy/mm/dd)", "${date.%y/%m/%d}", false},
        {kDynamicDateMdy, "Date (mm/dd/yy)", "${date.%m/%d/%y}", false},
        {kDynamicDateDmy, "Date (dd/mm/yy)", "${date.%d/%m/%y}", true},
        {kDynamicYearShort, "Year (short)", "${date.%y}", false},
        {kDynamicYearLong, "Year (long)", "${date.%Y}", false},
        {kDynamicMonthNumber, "Month (number)", "${date.%m}", false},
        {kDynamicMonthName, "Month (name)", "${date.%B}", false},
        {kDynamicDayDate, "Day (date)", "${date.%d}", false},
        {kDynamicHours12, "Hours (12 hour format)", "${date.%I}", false},
        {kDynamicHours24, "Hours (24 hour format)", "${date.%H}", false},
        {kDynamicMinutes, "Minutes", "${date.%M}", false},
        {kDynamicSeconds, "Seconds", "${date.%S}", false},
        {kDynamicMeridiem, "Meridiem", "${date.%p}", true},
        {kDynamicLocalTimeDate, "Time && Date (Local Format)", "${date.%c}", false},
        {kDynamicGmtTimeDate, "Time && Date (GMT)", "${date.%g}", false},
    };
    return items;
}

std::string DynamicTextToken(int command)
{
    // Linear search over the nineteen items; a command with no item, such as any command outside
    // the Dynamic menu, falls through to empty text.
    for (const DynamicMenuItem &item : DynamicMenuItems()) {
        if (item.command == command)
            return item.token;
    }
    return {};
}

std::string WriteConfigText(Application &app, bool tokenize)
{
    std::string out;
    // Only names that differ from the defaults are written, so an unchanged configuration yields
    // empty text; indices start at zero, so a changed third day name gives "Set Day2=" and its
    // quoted value.
    for (int i = 0; i < 7; ++i) {
        if (app.dayNames[i] != Application::kDefaultDays[i])
            AppendNameStatement(out, app.Tokenize("Set", tokenize), "Day" + std::to_string(i),
                                app.dayNames[i]);
    }
    // Each statement's "Set" goes through app.Tokenize with the caller's flag, so it takes the
    // same tokenized or plain form as the other statements.
    for (int i = 0; i < 12; ++i) {
        if (app.monthNames[i] != Application::kDefaultMonths[i])
            AppendNameStatement(out, app.Tokenize("Set", tokenize), "Month" + std::to_string(i),
                                app.monthNames[i]);
    }
    // Meridiem statements are named by the default meridiem text itself, not by an indexed name
    // like DayN or MonthN.
    for (int i = 0; i < 2; ++i) {
        if (app.meridiemNames[i] != Application::kDefaultMeridiems[i])
            AppendNameStatement(out, app.Tokenize("Set", tokenize),
                                Application::kDefaultMeridiems[i], app.meridiemNames[i]);
    }
    return out;
}

} // namespace tickora
