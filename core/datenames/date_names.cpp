/*
 * Keeps the date names in shared tables and looks them up either by number or by date.
 * InitDateNames overwrites every table entry, so it has to run before a language is loaded, not
 * after. The lookups by number go through NameOf, which checks the range, while the lookups by
 * date derive the slot from the day number.
 */
#include "core/datenames/date_names.h"

#include "platform/text/day.h"
#include "platform/text/text.h"

namespace lrd {

namespace {

std::uint8_t firstWeekday = 0;

// M is deduced from the table alone, as a braced list takes no part in deduction. A list with too
// many names therefore does not compile, but one with too few would leave null pointers at its
// end.
template <std::size_t N, std::size_t M>
void Fill(std::array<text::Str<N>, M>& table, const std::array<const char*, M>& names) {
  for (std::size_t i = 0; i < M; ++i) table[i] = names[i];
}

template <std::size_t M>
std::string NameOf(std::uint8_t number, std::uint8_t shortName, const std::array<text::Str<15>, M>& names,
                   const std::array<text::Str<3>, M>& abbreviations) {
  // Keeps number - 1 inside the table: month 0 or 13 gives blank.
  if (number < 1 || number > M) return {};
  return shortName ? abbreviations[number - 1].str() : text::CutTo(names[number - 1].view(), 10);
}

}  // namespace

void InitDateNames() {
  auto& t = DateNames;
  Fill(t.months, {"Januari", "Februari", "March", "April", "May", "June", "Juli", "August", "September", "October",
                  "November", "December"});
  Fill(t.monthAbbreviations, {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
  Fill(t.weekdays, {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
  Fill(t.weekdayAbbreviations, {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"});
  Fill(t.seasons, {"winter", "spring", "summer", "autumn"});
  Fill(t.zodiac, {"Aries", "Taurus", "Twins", "Crab", "Lion", "Virgo", "Scales", "Scorpio", "Archer", "Capricorn",
                  "Aquarius", "Fish"});
  Fill(t.dayParts, {"night", "morning", "afternoon", "evening"});
}

void SetFirstWeekday(std::uint8_t day) {
  if (day <= 6) firstWeekday = day;
}

std::uint8_t GetFirstWeekday() { return firstWeekday; }

std::string WeekdayName(std::uint8_t number, std::uint8_t shortName) {
  return NameOf(number, shortName, DateNames.weekdays, DateNames.weekdayAbbreviations);
}

std::string MonthName(std::uint8_t number, std::uint8_t shortName) {
  return NameOf(number, shortName, DateNames.months, DateNames.monthAbbreviations);
}

std::string WeekdayNameOfDate(std::int32_t date, std::uint8_t shortName) {
  // The remainder of a negative date is negative in C++, hence the second step: -3 gives -3, then
  // 4, which is Thursday. Date 8 gives 1, Monday.
  std::size_t slot = static_cast<std::size_t>((date % 7 + 7) % 7);
  return shortName ? DateNames.weekdayAbbreviations[slot].str() : DateNames.weekdays[slot].str();
}

std::string MonthNameOfDate(std::int32_t date, std::uint8_t shortName) {
  int month = text::Month(date);
  // Without this check a date that has no month would read slot -1.
  if (month < 1) return {};
  return shortName ? DateNames.monthAbbreviations[month - 1].str() : DateNames.months[month - 1].str();
}

}  // namespace lrd
