// Date (D5, D6) and time (T1, T4) pictures.
#include <string>
#include <vector>

#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/text/picture_kinds.h"
#include "platform/text/text.h"

namespace lrd::text::picture_detail {

namespace {

// Keeps the last two digits, so 105 gives "05".
std::string TwoDigits(int v) {
  return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

std::string Lead(int v, bool leadingZero) { return leadingZero ? TwoDigits(v) : std::to_string(v); }

// Splits "12.3.2024" into its digit runs at any of `separators`; false when a run is
// empty or holds anything but digits.
bool SplitNumbers(std::string_view t, std::string_view separators, std::vector<std::string>& parts) {
  // Starts with one empty run, and each separator opens another. "1..2" and an empty text
  // therefore leave an empty run, which the check at the end refuses.
  parts.assign(1, "");
  for (char c : t) {
    if (separators.find(c) != std::string_view::npos) {
      parts.emplace_back();
    } else if (c >= '0' && c <= '9') {
      parts.back() += c;
    } else {
      return false;
    }
  }
  for (const auto& part : parts) {
    if (part.empty()) return false;
  }
  return true;
}

// The year ending in `yy` within this year - 80 .. this year + 19.
int WindowedYear(int yy) {
  // 2000 stands in when today is not a valid day.
  const int thisYear = IsValidDay(Today()) ? Year(Today()) : 2000;
  const int from = thisYear - 80;
  // In 2025 `from` is 1945: 45 gives 1945, while 44 gives -1, turned into 99 by the added 100, and
  // so 2044.
  return from + ((yy - from % 100) % 100 + 100) % 100;
}

}  // namespace

std::string FormatDate(int64_t day, const Picture& p) {
  // Day 0, "no date", is shown as an empty text too.
  if (day < FirstDay || day > LastDay) return "";
  const auto d = static_cast<Day>(day);
  const std::string sep(1, p.separator);
  const std::string year = p.style == 5 ? TwoDigits(Year(d) % 100) : std::to_string(Year(d));
  // The leading-zero choice touches the day alone; the month has two digits either way.
  return Lead(DayOfMonth(d), p.leadingZero) + sep + TwoDigits(Month(d)) + sep + year;
}

// The picture is not consulted, so the same forms are read for each date style, in the order day,
// month, year. An empty entry is the value 0, whereas nullopt means the text is no date.
std::optional<Value> ReadDate(std::string_view typed, const Picture&) {
  const std::string_view t = Trim(typed);
  if (t.empty()) return Value{int64_t{0}};
  std::vector<std::string> parts;
  if (!SplitNumbers(t, "./-", parts) || parts.size() != 3) return std::nullopt;
  // Limiting the lengths also keeps stoi within int.
  if (parts[0].size() > 2 || parts[1].size() > 2) return std::nullopt;
  if (parts[2].size() != 2 && parts[2].size() != 4) return std::nullopt;
  const int day = std::stoi(parts[0]), month = std::stoi(parts[1]);
  int year = std::stoi(parts[2]);
  if (parts[2].size() == 2) year = WindowedYear(year);
  // MakeDate would carry 31.4. into 1 May, so the day must be checked against its month first.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return std::nullopt;
  const Day d = MakeDate(month, day, year);
  // Catches four-digit years outside 1801..2099, for which MakeDate returns 0.
  if (!IsValidDay(d)) return std::nullopt;
  return Value{int64_t{d}};
}

std::string FormatTime(int64_t time, const Picture& p) {
  if (time < 1 || time > TimePerDay) return "";
  const auto t = static_cast<Time>(time);
  std::string out = Lead(Hour(t), p.leadingZero) + ":" + TwoDigits(Minute(t));
  // Other styles drop the seconds without rounding the minute up.
  if (p.style == 4) out += ":" + TwoDigits(Second(t));
  return out;
}

std::optional<Value> ReadTime(std::string_view typed, const Picture& p) {
  const std::string_view t = Trim(typed);
  if (t.empty()) return Value{int64_t{0}};
  std::vector<std::string> parts;
  if (!SplitNumbers(t, ":.", parts)) return std::nullopt;
  // Seconds are accepted only by style 4, where they may still be left out and count as 0.
  if (parts.size() != 2 && !(p.style == 4 && parts.size() == 3)) return std::nullopt;
  for (const auto& part : parts) {
    if (part.size() > 2) return std::nullopt;
  }
  const Time time = MakeTime(std::stoi(parts[0]), std::stoi(parts[1]),
                             parts.size() == 3 ? std::stoi(parts[2]) : 0);
  // Midnight is 1, so 0 can only mean a part out of range: "0:00" is read and "24:00" is refused.
  if (time == 0) return std::nullopt;
  return Value{int64_t{time}};
}

}  // namespace lrd::text::picture_detail
