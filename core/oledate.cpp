/*
 * Converts between OLE dates (fractional days counted from 1899-12-30) and calendar fields by
 * going through days since 1970-01-01 with two civil-date helpers. kOleEpoch links the two day
 * counts, and the time of day is always the absolute value of the fraction.
 */
#include "core/oledate.h"

#include <chrono>
#include <cmath>

namespace tickora {

namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian; H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Starts the year in March so the leap day falls last: January and February count in the
    // previous year.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year; for example, 1 March gives (153*0+2)/5+1-1 = 0.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Subtracting 719468 makes 1970-01-01 come out as day 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, long long &y, unsigned &m, unsigned &d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// 1899-12-30 counted from 1970-01-01.
const long long kOleEpoch = DaysFromCivil(1899, 12, 30);

} // namespace

OleDate OleDateFromParts(int year, int month, int day, int hour, int minute, int second)
{
    OleDate date;
    const double days = static_cast<double>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kOleEpoch);
    // For example, 06:00 gives 21600/86400 = 0.25.
    const double fraction = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the epoch the OLE form keeps the time of day positive while the day part is
    // negative: -1.25 is 29 December 1899, 06:00.
    date.days = days >= 0 ? days + fraction : days - fraction;
    return date;
}

OleDate OleDateNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Uses the POSIX localtime_r; the seconds are whole, so the result has no sub-second part.
    localtime_r(&now, &local);
    return OleDateFromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
}

bool OleDateToTm(const OleDate &date, std::tm &out)
{
    if (date.status != OleDate::Valid || !std::isfinite(date.days))
        return false;
    // Years 100..9999 are the OLE date's own range.
    if (date.days < -657434.0 || date.days > 2958465.0)
        return false;
    const double whole = std::trunc(date.days);
    double fraction = std::fabs(date.days - whole);
    long long seconds = std::llround(fraction * 86400.0);
    // Truncation toward zero keeps the day part of a negative date: -1.25 gives day -1 with
    // fraction 0.25.
    long long day = static_cast<long long>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        day += date.days >= 0 ? 1 : -1;
    }
    long long y;
    unsigned m, d;
    CivilFromDays(day + kOleEpoch, y, m, d);
    out = std::tm{};
    out.tm_year = static_cast<int>(y - 1900);
    out.tm_mon = static_cast<int>(m) - 1;
    out.tm_mday = static_cast<int>(d);
    out.tm_hour = static_cast<int>(seconds / 3600);
    out.tm_min = static_cast<int>((seconds / 60) % 60);
    out.tm_sec = static_cast<int>(seconds % 60);
    // Adding 4 makes day 0 (1970-01-01) come out as tm_wday 4; a negative remainder is folded into
    // 0..6 below.
    const long long weekday = (day + kOleEpoch + 4) % 7; // 1970-01-01 was a Thursday
    out.tm_wday = static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
    return true;
}

} // namespace tickora
