/*
 * Lower-cases a text one code point at a time and reads a number from the front of one.
 */
#include "core/messages/message_text.h"

#include <charconv>
#include <unicode/uchar.h>

#include "platform/text/text.h"

namespace lrd {

std::string Lower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();)
    text::AppendChar(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(text::NextChar(s, pos)))));
  return out;
}

std::int32_t LeadingNumber(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  // from_chars rejects a plus sign; "+-3" keeps it and so gives 0.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // A value beyond 32 bits also gives 0.
  return ec == std::errc{} ? value : 0;
}

}  // namespace lrd
