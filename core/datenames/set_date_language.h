#pragma once
// Loading the date names of one language from the date-name file.
#include <string_view>

namespace lrd {

// Loads the month, weekday, season, zodiac and day-part names of the language from
// DATETIME; names the file does not hold keep their current values. When the file cannot
// be opened or closed, a stop box offers Abort (ends the program) or Ignore (returns).
void SetDateLanguage(std::string_view language);

}  // namespace lrd
