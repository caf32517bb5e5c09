#pragma once
// The calendar settings the date picker and the appointment window share, kept in
// section "Dativon" of the program's INI file.
#include <cstdint>

namespace lrd {

struct CalendarSettings {
  std::uint8_t SaveProperties = 0;   // 1: write the settings whenever one changes
  std::uint8_t DayDown = 0;          // 1: weekdays run down the columns
  std::uint8_t ImmediateReturn = 0;  // 1: a click on a day ends the window
  std::uint8_t StartDay = 1;         // first day of the week, 0 Sunday .. 6 Saturday
};

// Missing keys give the defaults. A value that is not a number reads as 0, a flag other
// than 0 as 1, a start day outside 0..6 as Monday.
CalendarSettings ReadCalendarSettings();
// Writes the four keys in one rewrite; false when the file cannot be written.
bool WriteCalendarSettings(const CalendarSettings& settings);
// Writes them only while saving is switched on; false when that write failed.
bool SaveCalendarSettingsIfWanted(const CalendarSettings& settings);

}  // namespace lrd
