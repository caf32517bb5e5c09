// Number pictures (n/N): grouping, decimal comma, blank zero, width checks.
#include <string>

#include "platform/text/picture_kinds.h"
#include "platform/text/text.h"

namespace lrd::text::picture_detail {

namespace {

// Digits before the separator: plain, or groups of three after a first of one to three.
bool ReadWhole(std::string_view s, char grouping, std::string& digits) {
  // Counts the digits since the last separator. "1,234" passes with runs of 1 and 3, "12,50" fails
  // at the end with a run of 2, and "1234,567" fails at the separator with a run of 4. Text
  // without digits passes, which lets ReadNumber accept ".5".
  size_t group = 0;
  bool grouped = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digits += c;
      ++group;
    } else if (grouping != 0 && c == grouping) {
      if (group == 0 || group > 3 || (grouped && group != 3)) return false;
      grouped = true;
      group = 0;
    } else {
      return false;
    }
  }
  return !grouped || group == 3;
}

bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string FormatNumber(const Decimal& value, const Picture& p) {
  // Rounding comes before the tests for zero and sign, so -0.004 with two places counts as zero
  // and can show blank.
  const Decimal v = value.Rescale(p.places);
  const auto width = static_cast<size_t>(p.width);
  if (v.Overflow()) return std::string(width, '#');
  if (v.IsZero() && p.blankZero) return "";
  const std::string plain = v.ToString();  // "-1234.56"
  const bool negative = plain[0] == '-';
  const std::string_view unsigned_text = std::string_view(plain).substr(negative ? 1 : 0);
  const size_t dot = unsigned_text.find('.');
  const std::string_view whole = unsigned_text.substr(0, dot);
  // The sign, the whole part in groups of three when grouping, the point and the fraction.
  auto compose = [&](char grouping) {
    std::string text;
    text.reserve(plain.size() + whole.size() / 3 + 1);
    if (negative) text += '-';
    for (size_t i = 0; i < whole.size(); ++i) {
      // A separator goes in wherever the digits still to come are a multiple of three: 1234567
      // gets one before index 1 (six left) and index 4 (three left).
      if (grouping != 0 && i > 0 && (whole.size() - i) % 3 == 0) text += grouping;
      text += whole[i];
    }
    if (dot != std::string_view::npos) {
      text += p.point;
      text += unsigned_text.substr(dot + 1);
    }
    return text;
  };
  // Grouping is given up before the value is. With one place, 12345.6 needs 8 positions grouped
  // and 7 plain, so width 7 shows "12345.6" and width 6 shows "######".
  if (p.grouping != 0) {
    std::string text = compose(p.grouping);
    if (text.size() <= width) return text;
  }
  std::string text = compose(0);
  return text.size() <= width ? text : std::string(width, '#');
}

std::optional<Value> ReadNumber(std::string_view typed, const Picture& p) {
  std::string_view t = Trim(typed);
  bool negative = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negative = t[0] == '-';
    if (negative && !p.minus) return std::nullopt;
    t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
  }
  std::string digits;
  const size_t point = t.find(p.point);
  if (!ReadWhole(t.substr(0, point), p.grouping, digits)) return std::nullopt;
  if (point != std::string_view::npos) {
    // A whole-number picture of the German layout ("." groups) has no decimal comma to
    // type: "1,5" is refused as every other whole-number picture refuses it, not rounded.
    if (p.places == 0 && p.point == ',') return std::nullopt;
    const std::string_view fraction = t.substr(point + 1);
    if (!AllDigits(fraction)) return std::nullopt;
    digits += '.';
    digits += fraction;
  }
  if (digits.find_first_of("0123456789") == std::string::npos) {
    if (!t.empty()) return std::nullopt;  // a sign or separator without digits
    digits = "0";
  }
  auto number = Decimal::FromText((negative ? "-" : "") + digits);
  if (!number) return std::nullopt;
  const Decimal v = number->Rescale(p.places);
  const std::string shown = FormatNumber(v, p);
  if (!shown.empty() && shown[0] == '#') return std::nullopt;
  if (p.places > 0) return Value{v};
  if (v.IntegerDigits() > 18) return std::nullopt;
  return Value{v.ToInt()};
}

}  // namespace lrd::text::picture_detail
