#pragma once
// Date calculations of the calendar windows, on the platform's day numbers.
#include <cstdint>

namespace lrd {

// The date of the first day of the date's month (0 for a date outside the range).
std::int32_t FirstOfMonth(std::int32_t date);
// Days of the month; 0 when the month is not 1 to 12 or the year not 1801 to 2099.
std::uint8_t DaysInMonth(std::uint8_t month, std::int16_t year);
// date - (1 January of year) + 1; with ownYear set, year is the date's own year.
std::int16_t DayOfYear(std::int32_t date, std::int16_t year, std::uint8_t ownYear);
// The week number of the date for a week starting on firstWeekday (0 Sunday to 6
// Saturday; 10 takes the library's setting). A week that reaches into January counts as
// week 53 of the old year for its December days.
std::uint8_t WeekOfYear(std::int32_t date, std::uint8_t firstWeekday);
// A cell of a 7-column grid numbered row by row, numbered column by column instead
// (unchanged when transpose is 0).
std::int32_t CalendarCellIndex(std::int32_t cell, std::uint8_t transpose);

}  // namespace lrd
