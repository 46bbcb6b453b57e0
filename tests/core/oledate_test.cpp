// OLE Automation dates: the day count around the 1899 epoch (negative days keep a positive time
// of day), the calendar fields they break into, and values that must not be formatted.
#include "core/oledate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tickora {
namespace {

// Day numbers count from 1899-12-30 as day 0, and 1900 has no 29 February. So 31 December is day
// 1, 1 January day 2, 1 February day 33, and 1 March 33 + 28 = 61.
TEST(OleDateTest, CalendarDatesAndDayNumbersAgree)
{
    struct Case {
        int year, month, day, hour, minute;
        double days;
        int weekday; // 0 Sunday
    };
    // For -1.25 the whole part picks the day, 1899-12-29, and the fraction .25 is still read
    // forward from that midnight as 06:00, not as 18:00 of the day before.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0.0, 6},    {1899, 12, 31, 0, 0, 1.0, 0},
        {1900, 1, 1, 0, 0, 2.0, 1},      {1900, 3, 1, 0, 0, 61.0, 4},
        {2000, 1, 1, 0, 0, 36526.0, 6},  {2000, 2, 29, 18, 0, 36585.75, 2},
        {1899, 12, 29, 6, 0, -1.25, 5},  {1899, 12, 30, 12, 0, 0.5, 6},
        {1800, 1, 1, 0, 0, -36522.0, 3}, {9999, 12, 31, 0, 0, 2958465.0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-"
                     + std::to_string(c.day));
        const OleDate date = OleDateFromParts(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_EQ(date.status, OleDate::Valid);
        EXPECT_DOUBLE_EQ(date.days, c.days);
        std::tm tm{};
        ASSERT_TRUE(OleDateToTm(date, tm));
        EXPECT_EQ(tm.tm_year + 1900, c.year);
        EXPECT_EQ(tm.tm_mon + 1, c.month);
        EXPECT_EQ(tm.tm_mday, c.day);
        EXPECT_EQ(tm.tm_hour, c.hour);
        EXPECT_EQ(tm.tm_min, c.minute);
        EXPECT_EQ(tm.tm_wday, c.weekday);
    }
}

TEST(OleDateTest, NearMidnightRoundsIntoTheNextDayAndBadDatesAreRefused)
{
    std::tm tm{};
    // 36525.9999999 is a fraction of a second before the midnight that ends 1999-12-31. The
    // conversion rounds it to 2000-01-01 00:00 rather than showing 23:59 on the old day.
    ASSERT_TRUE(OleDateToTm(OleDate{OleDate::Valid, 36525.9999999}, tm));
    EXPECT_EQ(tm.tm_year + 1900, 2000);
    EXPECT_EQ(tm.tm_mday, 1);
    EXPECT_EQ(tm.tm_hour, 0);

    // A date whose status is not Valid is refused whatever its number. A Valid number is refused
    // too when it is not finite or lies far outside the calendar range.
    const OleDate refused[] = {
        {OleDate::Invalid, 36526.0},
        {OleDate::Null, 0.0},
        {OleDate::Valid, std::numeric_limits<double>::quiet_NaN()},
        {OleDate::Valid, std::numeric_limits<double>::infinity()},
        {OleDate::Valid, 1e300},
        {OleDate::Valid, -700000.0},
    };
    for (const OleDate &d : refused)
        EXPECT_FALSE(OleDateToTm(d, tm)) << d.status << " " << d.days;
}

TEST(OleDateTest, NowIsAValidRecentDate)
{
    const OleDate now = OleDateNow();
    EXPECT_EQ(now.status, OleDate::Valid);
    EXPECT_GT(now.days, 45000.0); // after 2023
}

} // namespace
} // namespace tickora
