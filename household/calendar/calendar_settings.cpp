/*
 * Reads the four calendar settings from the INI file, brings each into its range, and writes them
 * back together.
 */
#include "household/calendar/calendar_settings.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/window/window_settings.h"
#include "platform/os/ini.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

constexpr const char* kSection = "Dativon";

// A missing or empty key gives the fallback; a value that is not a whole number gives 0.
long ReadNumber(const char* key, long fallback) {
  // The empty default makes a missing key look like an empty one, so a single test covers both.
  const std::string raw = os::GetIni(kSection, key, "", kPlacementIni);
  const std::string_view value = text::Trim(raw);
  if (value.empty()) return fallback;
  long n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  // Text after the digits spoils the number: "5x" gives 0, as does a value too large for a long.
  if (error != std::errc{} || end != value.data() + value.size()) return 0;
  return n;
}

std::uint8_t ReadFlag(const char* key) { return ReadNumber(key, 0) != 0 ? 1 : 0; }

}  // namespace

CalendarSettings ReadCalendarSettings() {
  CalendarSettings s;
  s.SaveProperties = ReadFlag("SaveProperties");
  s.DayDown = ReadFlag("DayDown");
  s.ImmediateReturn = ReadFlag("ImmediateReturn");
  const long start = ReadNumber("StartDay", 1);
  // The range is checked on the long, before the cast could cut 257 down to 1. A 9 becomes Monday,
  // but "abc" was read as 0 and gives Sunday.
  s.StartDay = start >= 0 && start <= 6 ? static_cast<std::uint8_t>(start) : 1;
  return s;
}

bool WriteCalendarSettings(const CalendarSettings& s) {
  return os::PutIniValues(kSection,
                          {{"SaveProperties", std::to_string(s.SaveProperties)},
                           {"DayDown", std::to_string(s.DayDown)},
                           {"ImmediateReturn", std::to_string(s.ImmediateReturn)},
                           {"StartDay", std::to_string(s.StartDay)}},
                          kPlacementIni);
}

bool SaveCalendarSettingsIfWanted(const CalendarSettings& s) {
  // Saving switched off counts as success, so false means a failed write.
  return s.SaveProperties != 1 || WriteCalendarSettings(s);
}

}  // namespace lrd
