// Pattern pictures ("pPage <<<#p"): digit positions among literal text.
#include <cstdint>
#include <string>

#include "platform/text/picture_kinds.h"
#include "platform/text/text.h"

namespace lrd::text::picture_detail {

namespace {

bool IsPosition(char c) { return c == '<' || c == '#'; }

}  // namespace

// Deals the digits out from the right, stepping over literal characters, so 123 under "##-##"
// gives "01-23".
std::string FormatPattern(int64_t number, const Picture& p) {
  const std::string& pat = p.pattern;
  // The magnitude in unsigned arithmetic: the smallest int64 has no positive twin.
  const uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  std::string digits = std::to_string(magnitude);
  if (number == 0) digits.clear();  // a lone "#" still shows the 0
  std::string out(pat.size(), ' ');
  // The loop runs backwards, so this ends as the leftmost position, where leftover digits and the
  // minus are inserted.
  size_t firstPosition = pat.size();
  for (size_t i = pat.size(); i-- > 0;) {
    if (!IsPosition(pat[i])) {
      out[i] = pat[i];
      continue;
    }
    firstPosition = i;
    if (!digits.empty()) {
      out[i] = digits.back();
      digits.pop_back();
    } else {
      out[i] = pat[i] == '#' ? '0' : ' ';
    }
  }
  // `digits` now holds only what found no position. For -123 under "<#" the positions take "23",
  // "1" is left, and inserting "-1" gives "-123".
  if (number < 0) digits.insert(0, "-");
  out.insert(firstPosition, digits);  // what did not fit goes in front
  return out;
}

std::optional<Value> ReadPattern(std::string_view typed, const Picture& p) {
  const std::string_view pat = p.pattern;
  // Both searches succeed for a parsed picture, because ParsePicture refuses a p pattern without a
  // position.
  const size_t first = pat.find_first_of("<#");
  const size_t last = pat.find_last_of("<#");
  const std::string_view prefix = pat.substr(0, first);
  const std::string_view suffix = pat.substr(last + 1);
  if (typed.substr(0, prefix.size()) != prefix) return std::nullopt;
  typed.remove_prefix(prefix.size());
  // The size is compared first because the subtraction would wrap around for text shorter than the
  // suffix.
  if (typed.size() < suffix.size() || typed.substr(typed.size() - suffix.size()) != suffix)
    return std::nullopt;
  typed.remove_suffix(suffix.size());
  const std::string_view digits = Trim(typed);
  // Eighteen digits cannot overflow the sum below. The number of positions is no limit here, which
  // matches FormatPattern showing surplus digits in front.
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  int64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return Value{n};
}

// Typed characters fill the positions in order; fixed characters may be typed or left out.
std::optional<Value> ReadKeyIn(std::string_view typed, const Picture& p) {
  if (Trim(typed).empty()) return Value{std::string()};
  std::string out;
  size_t t = 0;
  auto skipBlanks = [&] {
    while (t < typed.size() && typed[t] == ' ') ++t;
  };
  for (char position : p.pattern) {
    // Typed blanks are skipped before every pattern character, and fixed ones are written from the
    // pattern, so "12345" under "## ###" is stored as "12 345".
    skipBlanks();
    // The zero character stands for the end of the text and fails both the digit and the letter
    // test, so an unfilled position is refused.
    const char c = t < typed.size() ? typed[t] : '\0';
    if (position == '#') {
      if (c < '0' || c > '9') return std::nullopt;
      out += c, ++t;
    } else if (position == '^') {
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (!letter) return std::nullopt;
      out += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c), ++t;
    } else {
      if (c == position) ++t;
      out += position;
    }
  }
  skipBlanks();
  // Characters left after the last position are refused, not cut off.
  if (t != typed.size()) return std::nullopt;
  return Value{out};
}

}  // namespace lrd::text::picture_detail
