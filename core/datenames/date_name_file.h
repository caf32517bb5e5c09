#pragma once
// The date-name file DATETIME: one record per name and language, never written by the
// program (the build generates it).
#include <cstdint>

#include "platform/store/declaration.h"
#include "platform/text/str.h"

namespace lrd {

// Subjects of a date-name record.
inline constexpr std::uint8_t kMonthNames = 1;
inline constexpr std::uint8_t kWeekdayNames = 2;  // numbers 1 = Sunday to 7
inline constexpr std::uint8_t kSeasonNames = 3;
inline constexpr std::uint8_t kZodiacNames = 4;
inline constexpr std::uint8_t kDayPartNames = 5;

struct DateTimeRecord {
  text::Str<10> LANGUAGE;
  std::uint8_t SUBJECT = 0;
  std::uint8_t NUMBER = 0;
  text::Str<15> TRANSLATION;
  text::Str<3> ABBREVIATION;
};

extern thread_local DateTimeRecord DT;

namespace db {
extern const store::Declaration DateTime;
}

}  // namespace lrd
