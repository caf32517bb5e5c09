/*
 * Converts between dates and day numbers through a count in which years begin in March, so that a
 * leap day falls at the year's end. MakeDate goes one way; Year, Month and DayOfMonth come back
 * through CivilOf, with kEpoch as the shift between the two counts. Times are plain arithmetic on
 * hundredths, moved up by 1 to keep 0 free.
 */
#include "platform/text/day.h"

namespace lrd::text {

namespace {

// Days since 1 March of year 0 in the proleptic Gregorian calendar (the usual civil
// algorithm); month 1..12, day from 1 (larger days simply count on).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February belong to the year that began the March before.
  y -= m <= 2;
  // Rounds down for negative years too: -1 gives -400 / 400 = -1, not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days before the month, counted from March: 0 for March, 155 / 5 = 31 for April, 308 / 5 = 61
  // for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(int64_t z) {
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days, so that a leap day stays in its own year: day 1460 gives
  // 1459 / 365 = 3, where 1460 / 365 would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

const int64_t kEpoch = DaysFromCivil(1801, 1, 1) - FirstDay;

Civil CivilOf(Day d) { return CivilFromDays(kEpoch + d); }

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

Day MakeDate(int month, int day, int year) {
  // Wide arithmetic so that absurd inputs cannot overflow.
  int64_t m0 = static_cast<int64_t>(month) - 1;
  // Months carry by division rounded down: month 14 becomes February of the next year, month 0
  // December of the year before.
  int64_t y = year + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
  m0 -= (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12) * 12;
  // A year of slack on each side lets the days carry back into range: day 32 of December 1800 is 1
  // January 1801.
  if (y < FirstYear - 1 || y > LastYear + 1) return 0;
  const int64_t days = DaysFromCivil(y, m0 + 1, 1) + day - 1 - kEpoch;
  return days >= FirstDay && days <= LastDay ? static_cast<Day>(days) : 0;
}

bool IsValidDay(Day d) { return d >= FirstDay && d <= LastDay; }

int Year(Day d) { return IsValidDay(d) ? CivilOf(d).year : 0; }
int Month(Day d) { return IsValidDay(d) ? CivilOf(d).month : 0; }
int DayOfMonth(Day d) { return IsValidDay(d) ? CivilOf(d).day : 0; }
int Weekday(Day d) { return IsValidDay(d) ? d % 7 : 0; }

Time MakeTime(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99)
    return 0;
  // The last moment of the day, 23:59:59.99, comes to 8640000, which is TimePerDay.
  return ((hour * 60 + minute) * 60 + second) * 100 + hundredths + 1;
}

bool IsValidTime(Time t) { return t >= 1 && t <= TimePerDay; }

int Hour(Time t) { return IsValidTime(t) ? (t - 1) / 360000 : 0; }
int Minute(Time t) { return IsValidTime(t) ? (t - 1) / 6000 % 60 : 0; }
int Second(Time t) { return IsValidTime(t) ? (t - 1) / 100 % 60 : 0; }
int Hundredths(Time t) { return IsValidTime(t) ? (t - 1) % 100 : 0; }

}  // namespace lrd::text
