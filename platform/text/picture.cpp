/*
 * Turns a picture text into a Picture, then uses its kind to route a value to its shown text or
 * typed text back to a value. Parsing is strict: a character left over after the last recognised
 * part rejects the picture. The overloads that take a picture as text parse it on every call, so
 * code handling many values should parse once and pass the Picture. No state is kept between
 * calls.
 */
#include "platform/text/picture.h"

#include <cctype>

#include "platform/text/picture_kinds.h"
#include "platform/text/text.h"

namespace lrd::text {

namespace {

using namespace picture_detail;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits at s[i]; false when there is none.
bool ReadCount(std::string_view s, size_t& i, int& out) {
  // Stopping after three digits keeps the result within 999, so the int cannot overflow.
  const size_t start = i;
  out = 0;
  while (i < s.size() && IsDigit(s[i]) && i - start < 3) out = out * 10 + (s[i++] - '0');
  // A fourth digit makes the count fail rather than split: "1234" stops at i = 3 with a digit
  // still waiting. On failure i and out may already have changed.
  return i > start && (i == s.size() || !IsDigit(s[i]));
}

std::optional<Picture> ParseNumber(std::string_view s) {
  Picture p;
  p.kind = Picture::Kind::Number;
  size_t i = 0;
  if (i < s.size() && s[i] == '-') p.minus = true, ++i;
  if (i < s.size() && s[i] == '_') p.grouping = 0, ++i;
  if (!ReadCount(s, i, p.width)) return std::nullopt;
  // Tells a point with places from a grouping mark: in "10.2" the period starts the places, in
  // "10.`2" it sets the grouping.
  auto digitFollows = [&] { return i + 1 < s.size() && IsDigit(s[i + 1]); };
  if (i < s.size() && s[i] == '_') {
    p.grouping = 0, ++i;
  } else if (i < s.size() && s[i] == '.' && !digitFollows()) {
    // "-10.`2B" comes through here with grouping "." and point ",", then the backquote branch
    // reads 2 places.
    p.grouping = '.', p.point = ',', ++i;
  }
  if (i < s.size() && (s[i] == '.' || s[i] == '`') && digitFollows()) {
    p.point = s[i] == '`' ? ',' : '.';
    // "10`2" has no grouping mark of its own, so the default comma would clash with the decimal
    // comma.
    if (p.point == ',' && p.grouping == ',') p.grouping = '.';
    ++i;
    if (!ReadCount(s, i, p.places) || p.places > 18) return std::nullopt;
  }
  // ReadNumber splits typed text at the first point, so a grouping with the same character would
  // be ambiguous. "10..2" ends here.
  if (p.grouping == p.point) return std::nullopt;
  if (i < s.size() && (s[i] == 'B' || s[i] == 'b')) p.blankZero = true, ++i;
  if (i != s.size() || p.width == 0) return std::nullopt;
  return p;
}

std::optional<Picture> ParseDateOrTime(std::string_view s, Picture::Kind kind) {
  Picture p;
  p.kind = kind;
  size_t i = 0;
  if (i < s.size() && s[i] == '0') p.leadingZero = true, ++i;
  if (i >= s.size()) return std::nullopt;
  // A character that is no digit gives a number outside the accepted styles and is refused below.
  p.style = s[i++] - '0';
  if (kind == Picture::Kind::Date) {
    if (p.style != 5 && p.style != 6) return std::nullopt;
    if (i < s.size() && s[i] == '.') p.separator = '.', ++i;
  } else if (p.style != 1 && p.style != 4) {
    return std::nullopt;
  }
  if (i < s.size() && (s[i] == 'B' || s[i] == 'b')) p.blankZero = true, ++i;
  if (i != s.size()) return std::nullopt;
  return p;
}

}  // namespace

std::optional<Picture> ParsePicture(std::string_view s) {
  if (!s.empty() && s[0] == '@') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  // The cast matters: tolower is undefined for a negative char.
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
  const std::string_view rest = s.substr(1);
  switch (letter) {
    case 's': {
      Picture p;
      size_t i = 0;
      if (!ReadCount(rest, i, p.width) || i != rest.size() || p.width == 0) return std::nullopt;
      return p;
    }
    case 'n':
      return ParseNumber(rest);
    case 'd':
      return ParseDateOrTime(rest, Picture::Kind::Date);
    case 't':
      return ParseDateOrTime(rest, Picture::Kind::Time);
    case 'p': {
      // The length check keeps the opening letter from also serving as the closing one.
      if (s.size() < 2 || std::tolower(static_cast<unsigned char>(s.back())) != 'p') return std::nullopt;
      Picture p;
      p.kind = Picture::Kind::Pattern;
      p.pattern = std::string(s.substr(1, s.size() - 2));
      if (p.pattern.find_first_of("<#") == std::string::npos) return std::nullopt;
      return p;
    }
    case 'k': {
      if (s.size() < 3 || std::tolower(static_cast<unsigned char>(s.back())) != 'k') return std::nullopt;
      Picture p;
      p.kind = Picture::Kind::KeyIn;
      p.pattern = std::string(s.substr(1, s.size() - 2));
      // Format cuts the stored text to this width, one character per pattern position.
      p.width = static_cast<int>(p.pattern.size());
      return p;
    }
    default:
      return std::nullopt;
  }
}

std::string Format(const Value& value, const Picture& p) {
  switch (p.kind) {
    case Picture::Kind::String:
      // A text is cut where it lies: a list formats every cell of every page it reads.
      if (const auto* text = std::get_if<std::string>(&value))
        return std::string(CutView(*text, static_cast<size_t>(p.width)));
      return CutTo(ToText(value), static_cast<size_t>(p.width));
    case Picture::Kind::Number:
      return FormatNumber(ToDecimal(value), p);
    case Picture::Kind::Date:
      return FormatDate(ToInt(value), p);
    case Picture::Kind::Time:
      return FormatTime(ToInt(value), p);
    case Picture::Kind::Pattern:
      return FormatPattern(ToInt(value), p);
    case Picture::Kind::KeyIn:
      return std::string(TrimRight(CutTo(ToText(value), static_cast<size_t>(p.width))));
  }
  return ToText(value);
}

void FormatInto(const Value& value, const Picture& p, std::string& out) {
  if (const auto* text = std::get_if<std::string>(&value); text && p.kind == Picture::Kind::String) {
    // Assigning into out reuses its capacity, where returning a new string could allocate for
    // every cell.
    out.assign(CutView(*text, static_cast<size_t>(p.width)));
    return;
  }
  out = Format(value, p);
}

std::string Format(const Value& value, std::string_view picture) {
  const auto p = ParsePicture(picture);
  // An unreadable picture is no error here: the value appears as plain text.
  return p ? Format(value, *p) : ToText(value);
}

std::optional<Value> Deformat(std::string_view typed, const Picture& p) {
  switch (p.kind) {
    case Picture::Kind::String:
      return Value{CutTo(typed, static_cast<size_t>(p.width))};
    case Picture::Kind::Number:
      return ReadNumber(typed, p);
    case Picture::Kind::Date:
      return ReadDate(typed, p);
    case Picture::Kind::Time:
      return ReadTime(typed, p);
    case Picture::Kind::Pattern:
      return ReadPattern(typed, p);
    case Picture::Kind::KeyIn:
      return ReadKeyIn(typed, p);
  }
  return std::nullopt;
}

std::optional<Value> Deformat(std::string_view typed, std::string_view picture) {
  const auto p = ParsePicture(picture);
  // Without a usable picture the typed text comes back whole, blanks included, so this overload
  // gives nullopt only when a valid picture refuses the text.
  return p ? Deformat(typed, *p) : std::optional<Value>(Value{std::string(typed)});
}

}  // namespace lrd::text
