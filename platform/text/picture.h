// Display pictures: how a value is shown in an entry, a list column or a report
// field, and how typed text is read back. One formatter and one parser for all.
//
// A picture may be written with or without the leading "@"; letters are read
// case-insensitively (n = N, d = D ...).
//
// s<n>      Text cut to n characters (never padded). Typed text is cut the same way.
// n/N       Numbers: [-][_]<width>[grouping][<point><places>][B]
//             "-"   a minus may be typed; negative values always show their minus
//                   (hiding it would show a wrong amount).
//             "_"   before or after the width: no thousands grouping.
//             grouping: "," by default (both n and N); a "." after the width that is
//                   not followed by a digit makes "." the grouping ("N-10.`2B").
//             point: "." followed by the places, or "`" for a decimal comma
//                   ("N-10.`2B" shows 1234.56 as "1.234,56"); with a decimal comma
//                   the grouping is "." unless "_" turns it off.
//             "B"   zero shows blank.
//           The width counts every position (sign, separators). A value whose
//           grouped form is too wide is shown without grouping; one that does not fit
//           at all shows width "#" characters. Values are rounded half away from zero.
//           Typed numbers may carry the picture's grouping only where it belongs
//           ("1.234,56"; "12.50" is refused under "N-10.`2B"), a minus only when the
//           picture allows one, and must fit the width; extra places are rounded.
//           Blank typed text is 0.
// D5, D6    Dates: D5 day.month.two-digit year, D6 with four digits. "0" before the
//           style ("D05.") gives the day a leading zero (the month always has two
//           digits). The separator is "/" unless "." follows the style. "B" is
//           accepted; a date 0 (or outside the range) always shows blank.
//           Typed dates: day, month and year separated by ".", "/" or "-"; the day
//           must exist and lie in 1801..2099. A two-digit year is the year ending in
//           those digits within this year - 80 .. this year + 19. Blank is no date (0).
// T1, T4    Times: T1 hours:minutes, T4 hours:minutes:seconds; "0" (T01) gives the
//           hour a leading zero. Time 0 shows blank. Typed times: h:mm or h:mm:ss
//           (":" or "."); blank is no time (0).
// p...p     Pattern ("pPage <<<#p"): between the first and the last "p" each "<" is a
//           digit position shown blank when it is a leading zero, each "#" a digit
//           position always shown; other characters stand as written. Digits that do
//           not fit the positions are still shown, in front.
// k...k     Key-in pattern for text ("k## ###### ^ ###k"): "#" a digit, "^" a letter
//           turned to upper case, other characters stand as written. Typed text may
//           leave out the blanks and the other fixed characters; it must fill every
//           position. Blank typed text is blank. The stored text is shown as it is.
// Anything else (or an empty picture) shows the value's plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/value.h"

namespace lrd::text {

struct Picture {
  enum class Kind { String, Number, Date, Time, Pattern, KeyIn };
  Kind kind = Kind::String;
  int width = 0;          // s: characters; n: positions
  bool minus = false;     // n: a minus may be typed
  char grouping = ',';    // n: thousands separator, 0 for none
  char point = '.';       // n: decimal separator
  int places = 0;         // n
  bool blankZero = false; // n, D
  int style = 0;          // D: 5 or 6; T: 1 or 4
  bool leadingZero = false;  // D, T
  char separator = '/';   // D
  std::string pattern;    // p, k: the text between the p's or k's
};

// nullopt for a text that is no picture of ours.
std::optional<Picture> ParsePicture(std::string_view picture);

std::string Format(const Value& value, const Picture& picture);
// Format into `out`, whose storage a text is cut into where it fits (a list's cells).
void FormatInto(const Value& value, const Picture& picture, std::string& out);
std::string Format(const Value& value, std::string_view picture);

// The value typed text stands for: a whole number (int64_t) for numbers without
// places, dates, times and patterns; a Decimal with the picture's places; text for
// s pictures and for no picture. nullopt when the text does not fit the picture.
std::optional<Value> Deformat(std::string_view typed, const Picture& picture);
std::optional<Value> Deformat(std::string_view typed, std::string_view picture);

}  // namespace lrd::text
