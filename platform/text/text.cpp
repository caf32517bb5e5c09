/*
 * Decodes and encodes UTF-8 through one pair, NextChar and AppendChar. Counting, cutting,
 * cleaning, upper-casing and comparing step through text with NextChar, so they agree on where a
 * character ends. A bad byte cannot stall these loops, since each failure still moves one byte on.
 * Blanks are trimmed bytewise, which works because no byte of a multi-byte character equals a
 * space.
 */
#include "platform/text/text.h"

#include <unicode/uchar.h>

namespace lrd::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Compares code point by code point after mapping each through `map`.
template <typename Map>
int CompareBy(std::string_view a, std::string_view b, Map map) {
  // Trimming first makes "ab  " equal "ab"; after that a text that is a prefix of the other sorts
  // before it.
  a = TrimRight(a);
  b = TrimRight(b);
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t ca = map(NextChar(a, i));
    char32_t cb = map(NextChar(b, j));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

// Needs pos < s.size(). pos stays put until the whole sequence has passed, so a failure skips just
// the lead byte: C3 41 gives U+FFFD, then "A".
char32_t NextChar(std::string_view s, size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  size_t len = 0;
  char32_t c = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  // A sequence cut off by the end of s must stop here, or the loop below would read past it.
  if (pos + len > s.size()) {
    ++pos;
    return kReplacement;
  }
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[pos + k]);
    if (!IsContinuation(b)) {
      ++pos;
      return kReplacement;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Refuses overlong forms, values past Unicode's end and surrogates. ED A0 80 decodes to 0xD800,
  // so its three bytes come out as three U+FFFD.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += len;
  return c;
}

std::string CleanInput(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t start = i;
    const char32_t c = NextChar(s, i);
    if (c == 0) continue;
    // A genuine U+FFFD in the input is three bytes long and is copied as it stands; a one-byte
    // step marks a bad byte.
    if (c == kReplacement && i == start + 1) AppendChar(out, kReplacement);
    else out.append(s.substr(start, i - start));
  }
  return out;
}

// Encodes c unchecked. U+00E4 becomes C3 A4: 0xC0 | 3, then 0x80 | 0x24.
void AppendChar(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

size_t CharCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    NextChar(s, i);
    ++n;
  }
  return n;
}

std::string_view CutView(std::string_view s, size_t chars) {
  if (s.size() <= chars) return s;  // a character has at least one byte
  size_t i = 0;
  // Characters differ in width, so the cut is found by walking: "äb" cut to 1 ends at byte 2.
  for (size_t n = 0; n < chars && i < s.size(); ++n) NextChar(s, i);
  return s.substr(0, i);
}

std::string CutTo(std::string_view s, size_t chars) { return std::string(CutView(s, chars)); }

std::string_view TrimRight(std::string_view s) {
  const size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool IsBlank(std::string_view s) { return TrimRight(s).empty(); }

char32_t UpperChar(char32_t c) {
  // Maps one code point to one, so Upper keeps the character count, though the byte length may
  // change.
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

std::string Upper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t start = i;
    const char32_t c = NextChar(s, i);
    if (c == kReplacement && i == start + 1 && static_cast<unsigned char>(s[start]) >= 0x80) {
      out += s[start];  // keep a stray byte as it was
    } else {
      AppendChar(out, UpperChar(c));
    }
  }
  return out;
}

int CompareExact(std::string_view a, std::string_view b) {
  return CompareBy(a, b, [](char32_t c) { return c; });
}

std::u32string ToCodePoints(std::string_view s) {
  std::u32string out;
  // Bad bytes become U+FFFD here, so FromCodePoints does not bring them back.
  for (size_t i = 0; i < s.size();) out += NextChar(s, i);
  return out;
}

std::string FromCodePoints(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) AppendChar(out, c);
  return out;
}

}  // namespace lrd::text
