/*
 * Inline constexpr ints, so each including file shares one definition of each id. The numbers are
 * not one run: 40037 to 40050, then 40053, then 40139 to 40142, so code testing an id by range
 * instead of by name would also take numbers not listed here.
 */
#pragma once
// Command ids of the Dynamic Text menu's entries (the headline and Output action pages).

namespace tickora {

inline constexpr int kDynamicYearShort = 40037;
inline constexpr int kDynamicYearLong = 40038;
inline constexpr int kDynamicMonthNumber = 40039;
inline constexpr int kDynamicMonthName = 40040;
inline constexpr int kDynamicDayDate = 40041;
inline constexpr int kDynamicDayName = 40042;
inline constexpr int kDynamicWeekDay = 40043;
inline constexpr int kDynamicHours12 = 40044;
inline constexpr int kDynamicHours24 = 40045;
inline constexpr int kDynamicMinutes = 40046;
inline constexpr int kDynamicSeconds = 40047;
inline constexpr int kDynamicMeridiem = 40048;
inline constexpr int kDynamicTime12 = 40049;
inline constexpr int kDynamicTime24 = 40050;
inline constexpr int kDynamicLocalTimeDate = 40053;
inline constexpr int kDynamicDateYmd = 40139;
inline constexpr int kDynamicDateMdy = 40140;
inline constexpr int kDynamicDateDmy = 40141;
inline constexpr int kDynamicGmtTimeDate = 40142;

} // namespace tickora
