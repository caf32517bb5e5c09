#include "core/datenames/date_calc.h"

#include "core/datenames/date_names.h"
#include "platform/text/day.h"

namespace lrd {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

std::int64_t LeapYearsUpTo(std::int64_t year) { return FloorDiv(year, 4) - FloorDiv(year, 100) + FloorDiv(year, 400); }

// 1 January of any year as a day number, also outside the platform's range: the week of
// a date near either end of the range may have its middle day in 1800 or 2100.
std::int64_t NewYear(std::int64_t year) {
  return text::FirstDay + 365 * (year - text::FirstYear) + LeapYearsUpTo(year - 1) - LeapYearsUpTo(text::FirstYear - 1);
}

std::int64_t YearOf(std::int64_t day) {
  std::int64_t year = text::FirstYear + FloorDiv((day - text::FirstDay) * 400, 146097);
  while (NewYear(year) > day) --year;
  while (NewYear(year + 1) <= day) ++year;
  return year;
}

}  // namespace

std::int32_t FirstOfMonth(std::int32_t date) {
  return text::MakeDate(text::Month(date), 1, text::Year(date));
}

std::uint8_t DaysInMonth(std::uint8_t month, std::int16_t year) {
  if (year < text::FirstYear || year > text::LastYear) return 0;
  return static_cast<std::uint8_t>(text::DaysInMonth(month, year));
}

std::int16_t DayOfYear(std::int32_t date, std::int16_t year, std::uint8_t ownYear) {
  std::int64_t from = ownYear ? YearOf(date) : year;
  return static_cast<std::int16_t>(date - NewYear(from) + 1);
}

std::uint8_t WeekOfYear(std::int32_t date, std::uint8_t firstWeekday) {
  std::int64_t first = firstWeekday == 10 ? GetFirstWeekday() : firstWeekday;
  // The week's fourth day decides the year the week belongs to.
  std::int64_t middle = std::int64_t{date} + 3 - FloorMod(date - first, 7);
  bool lateDecember = text::Month(date) == 12 && text::DayOfMonth(date) >= 24;
  std::int64_t year = lateDecember ? YearOf(date) : YearOf(middle);
  std::int64_t dayOfYear = middle - NewYear(year) + 1;
  return static_cast<std::uint8_t>((dayOfYear + 6) / 7);
}

std::int32_t CalendarCellIndex(std::int32_t cell, std::uint8_t transpose) {
  if (!transpose || cell < 1) return cell;
  std::int32_t row = (cell - 1) / 7 + 1;
  std::int32_t column = (cell - 1) % 7 + 1;
  return (column - 1) * 7 + row;
}

}  // namespace lrd
