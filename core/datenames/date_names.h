#pragma once
// The month and weekday names of the calendar windows, in the language last loaded
// (English until a language is loaded), and the first weekday. Plain process globals,
// shared by all threads.
#include <array>
#include <cstdint>
#include <string>

#include "platform/text/str.h"

namespace lrd {

struct DateNameTables {
  std::array<text::Str<15>, 12> months;
  std::array<text::Str<3>, 12> monthAbbreviations;
  std::array<text::Str<15>, 7> weekdays;  // [0] = Sunday
  std::array<text::Str<3>, 7> weekdayAbbreviations;
  std::array<text::Str<15>, 4> seasons;
  std::array<text::Str<15>, 12> zodiac;
  std::array<text::Str<15>, 4> dayParts;
};

inline DateNameTables DateNames;

// Fills every table with the English defaults.
void InitDateNames();

// Sets the first weekday (0 Sunday to 6 Saturday); other values are ignored.
void SetFirstWeekday(std::uint8_t day);
std::uint8_t GetFirstWeekday();

// Full name cut to 10 characters, or the abbreviation when shortName is set.
// number: 1 = Sunday to 7 for weekdays, 1 to 12 for months; blank outside.
std::string WeekdayName(std::uint8_t number, std::uint8_t shortName);
std::string MonthName(std::uint8_t number, std::uint8_t shortName);

// The name (15 characters) or abbreviation (3) of the date's weekday or month.
std::string WeekdayNameOfDate(std::int32_t date, std::uint8_t shortName);
std::string MonthNameOfDate(std::int32_t date, std::uint8_t shortName);

}  // namespace lrd
