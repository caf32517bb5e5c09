// Day numbers and times of day.
// A Day counts days with day 4 = 1 January 1801 (so Day % 7 == 0 is a Sunday),
// valid up to 31 December 2099; 0 means "no date".
// A Time is hundredths of a second since midnight plus 1; 0 means "no time".
#pragma once

#include <cstdint>

namespace lrd::text {

using Day = int32_t;
using Time = int32_t;

inline constexpr Day FirstDay = 4;       // 1 January 1801
inline constexpr Day LastDay = 109211;   // 31 December 2099
inline constexpr int FirstYear = 1801;
inline constexpr int LastYear = 2099;
inline constexpr Time TimePerDay = 8640000;  // hundredths of a second in a day

bool IsLeapYear(int year);
int DaysInMonth(int month, int year);  // 0 for a month outside 1..12

// DATE(month, day, year): months past 12 (or below 1) carry into the following (or
// previous) years, days past the month's end carry into the next months, day 0 is the
// last day of the month before. Returns 0 when the result lies outside 1801..2099.
Day MakeDate(int month, int day, int year);

bool IsValidDay(Day d);
// These return 0 for a day that is not valid.
int Year(Day d);
int Month(Day d);
int DayOfMonth(Day d);
int Weekday(Day d);  // 0 Sunday .. 6 Saturday

// Returns 0 when a part lies outside its range (h 0..23, m/s 0..59, hundredths 0..99).
Time MakeTime(int hour, int minute, int second, int hundredths = 0);
bool IsValidTime(Time t);  // 1 .. TimePerDay
// These return 0 for 0 (no time).
int Hour(Time t);
int Minute(Time t);
int Second(Time t);
int Hundredths(Time t);

}  // namespace lrd::text
