// The Dynamic menu's tokens and the configurable-name statements.
#include "content/dynamictext.h"

#include "core/app.h"

namespace tickora {

namespace {

const char *const defaultDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
const char *const defaultMonths[12] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
const char *const defaultMeridiems[2] = {"AM", "PM"};

void AppendNameStatement(std::string &out, const std::string &set, const std::string &name,
                         const std::string &value)
{
    out += set;
    out += ' ';
    out += name;
    out += "='";
    out += value;
    out += "'; ";
}

} // namespace

const std::vector<DynamicMenuItem> &DynamicMenuItems()
{
    static const std::vector<DynamicMenuItem> items = {
        {40042, "Day (name)", "${date.%A}", false},
        {40043, "Week Day", "${date.%w}", true},
        {40049, "Time (12 hour format)", "${date.%I:%M %p}", false},
        {40050, "Time (24 hour format)", "${date.%H:%M}", false},
        {40139, "Date (yy/mm/dd)", "${date.%y/%m/%d}", false},
        {40140, "Date (mm/dd/yy)", "${date.%m/%d/%y}", false},
        {40141, "Date (dd/mm/yy)", "${date.%d/%m/%y}", true},
        {40037, "Year (short)", "${date.%y}", false},
        {40038, "Year (long)", "${date.%Y}", false},
        {40039, "Month (number)", "${date.%m}", false},
        {40040, "Month (name)", "${date.%B}", false},
        {40041, "Day (date)", "${date.%d}", false},
        {40044, "Hours (12 hour format)", "${date.%I}", false},
        {40045, "Hours (24 hour format)", "${date.%H}", false},
        {40046, "Minutes", "${date.%M}", false},
        {40047, "Seconds", "${date.%S}", false},
        {40048, "Meridiem", "${date.%p}", true},
        {40053, "Time && Date (Local Format)", "${date.%c}", false},
        {40142, "Time && Date (GMT)", "${date.%g}", false},
    };
    return items;
}

std::string DynamicTextToken(int command)
{
    for (const DynamicMenuItem &item : DynamicMenuItems()) {
        if (item.command == command)
            return item.token;
    }
    return {};
}

std::string WriteConfigText(App &app, bool tokenize)
{
    std::string out;
    for (int i = 0; i < 7; ++i) {
        if (app.dayNames[i] != defaultDays[i])
            AppendNameStatement(out, app.Tokenize("Set", tokenize), "Day" + std::to_string(i),
                                app.dayNames[i]);
    }
    for (int i = 0; i < 12; ++i) {
        if (app.monthNames[i] != defaultMonths[i])
            AppendNameStatement(out, app.Tokenize("Set", tokenize), "Month" + std::to_string(i),
                                app.monthNames[i]);
    }
    for (int i = 0; i < 2; ++i) {
        if (app.meridiemNames[i] != defaultMeridiems[i])
            AppendNameStatement(out, app.Tokenize("Set", tokenize), defaultMeridiems[i],
                                app.meridiemNames[i]);
    }
    return out;
}

} // namespace tickora
