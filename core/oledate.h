#pragma once
// Conversions between the OLE Automation date form that project files store and the clock.

#include "core/types.h"

#include <ctime>

namespace tickora {

// The current local date and time as an OLE date (days since 30 December 1899).
OleDate OleDateNow();
// The OLE date of a calendar date and time of day (no range checks beyond the calendar's).
OleDate OleDateFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0);
// Breaks a valid OLE date into calendar fields (tm_year counts from 1900, tm_mon from 0);
// false for a date that is not valid or lies outside years 100..9999.
bool OleDateToTm(const OleDate &date, std::tm &out);

} // namespace tickora
