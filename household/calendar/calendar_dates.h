#pragma once
// Date steps of the calendar windows and the week and month counters of the events.
#include <cstdint>

namespace lrd {

// The date moved by whole months or years, its day cut to the target month's length
// (31 March one month back is the last day of February). 0 when the result would leave
// 1 January 1801 .. 31 December 2099.
std::int32_t AddMonths(std::int32_t date, int months);
std::int32_t AddYears(std::int32_t date, int years);
// The date's day in another month or year (same cut; 0 outside the range).
std::int32_t WithMonth(std::int32_t date, int month, int year);
// The date moved by days; 0 outside the range.
std::int32_t AddDays(std::int32_t date, int days);

// The year the date's week belongs to: its own year from 24 to 31 December, otherwise
// the year of the week's middle day, for the date library's first weekday.
int WeekYear(std::int32_t date);
// Running counters from 1996 on: (week year - 1996) * 53 + week number, and
// (year - 1996) * 12 + month. Negative before 1996.
std::int32_t WeekCounter(std::int32_t date);
std::int32_t MonthCounter(std::int32_t date);

}  // namespace lrd
