/*
 * Steps a date by days, months or years and turns dates into running numbers. Month and year steps
 * both end in WithMonth, so the day cut and the range check sit in one place, and 0 stands for no
 * date throughout.
 */
#include "household/calendar/calendar_dates.h"

#include <algorithm>

#include "core/datenames/date_calc.h"
#include "platform/text/day.h"

namespace lrd {

std::int32_t WithMonth(std::int32_t date, int month, int year) {
  if (!text::IsValidDay(date) || month < 1 || month > 12 || year < text::FirstYear || year > text::LastYear) return 0;
  return text::MakeDate(month, std::min(text::DayOfMonth(date), text::DaysInMonth(month, year)), year);
}

std::int32_t AddMonths(std::int32_t date, int months) {
  if (!text::IsValidDay(date)) return 0;
  // Months are counted from year 0 with January as 0, so a step carries into the year: January
  // 2000 less one is 24000 - 1 = 23999, month 12 of 1999.
  const int index = text::Year(date) * 12 + (text::Month(date) - 1) + months;
  return WithMonth(date, index % 12 + 1, index / 12);
}

std::int32_t AddYears(std::int32_t date, int years) {
  return text::IsValidDay(date) ? WithMonth(date, text::Month(date), text::Year(date) + years) : 0;
}

std::int32_t AddDays(std::int32_t date, int days) {
  // Added in 64 bits, so a huge step cannot overflow before the range check.
  const std::int64_t moved = std::int64_t{date} + days;
  return text::IsValidDay(date) && moved >= text::FirstDay && moved <= text::LastDay ? static_cast<std::int32_t>(moved) : 0;
}

int WeekYear(std::int32_t date) {
  if (text::Month(date) == 12 && text::DayOfMonth(date) >= 24) return text::Year(date);
  // Week 1 reaches back into December and the last week forward into January; the
  // week number tells which year the date's week was counted in.
  const int week = WeekOfYear(date, 10);
  if (text::Month(date) == 1 && week >= 52) return text::Year(date) - 1;
  return text::Year(date);
}

// With 53 numbers to a year, week 53 of 1996 (53) stays apart from week 1 of 1997 (54).
std::int32_t WeekCounter(std::int32_t date) { return (WeekYear(date) - 1996) * 53 + WeekOfYear(date, 10); }

std::int32_t MonthCounter(std::int32_t date) { return (text::Year(date) - 1996) * 12 + text::Month(date); }

}  // namespace lrd
