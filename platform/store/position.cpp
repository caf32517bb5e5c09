/*
 * Writes a rowid and key values as one line of text and reads it back. Each value follows a bar
 * and starts with a tag for its type: i for integers, r for reals, s for the rest as text.
 * DecodePosition splits at the bars that are not escaped and turns each piece into a cell by its
 * tag.
 */
#include "platform/store/position.h"

#include <charconv>
#include <cstdlib>

namespace lrd::store::detail {

namespace {

// Text a|b becomes a\|b, so the bar inside a value does not end it.
void Escaped(std::string& out, std::string_view s) {
  for (char c : s) {
    if (c == '|' || c == '\\') out += '\\';
    out += c;
  }
}

double RealOf(const char* first, const char* last) {
  double value = 0;
  std::from_chars(first, last, value);
  return value;
}

}  // namespace

std::string EncodePosition(std::int64_t rowid, const std::vector<Cell>& vals) {
  std::string out;
  out.reserve(32);
  EncodePosition(rowid, vals, out);
  return out;
}

void EncodePosition(std::int64_t rowid, const std::vector<Cell>& vals, std::string& out) {
  char number[40];
  out.clear();
  out.append(number, std::to_chars(number, number + sizeof number, rowid).ptr);
  const std::size_t head = out.size();
  for (const auto& v : vals) {
    out += '|';
    if (auto* i = std::get_if<std::int64_t>(&v)) {
      out += 'i';
      out.append(number, std::to_chars(number, number + sizeof number, *i).ptr);
    } else if (auto* r = std::get_if<double>(&v)) {
      // A point whatever the C library's locale, so a position reads back in any run.
      out += 'r';
      // Seventeen significant digits are enough for a double to read back as exactly the same
      // value.
      out.append(number, std::to_chars(number, number + sizeof number, *r, std::chars_format::general, 17).ptr);
    } else {
      out += 's';
      Escaped(out, CellTextView(v));
    }
  }
  // All values go, not just the last: a shortened list would look like a complete key.
  if (out.size() > kPositionMax) out.resize(head);
}

bool DecodePosition(std::string_view text, PositionData* out) {
  *out = {};
  std::size_t bar = text.find('|');
  std::string_view id = text.substr(0, bar);
  auto [p, ec] = std::from_chars(id.data(), id.data() + id.size(), out->rowid);
  // The number must fill the whole part before the bar and be positive, so "12x", "0" and "-3" are
  // refused.
  if (ec != std::errc() || p != id.data() + id.size() || out->rowid <= 0) return false;
  if (bar == std::string_view::npos) return true;
  std::string cur;
  bool escape = false;
  // Ends one value. A piece without a tag is refused, as in "17|" or "17||i3"; an empty text is
  // still valid, because it is written as a lone s.
  auto flush = [&]() -> bool {
    if (cur.empty()) return false;
    const char tag = cur[0];
    const char* body = cur.c_str() + 1;
    if (tag == 'i') out->vals.emplace_back(static_cast<std::int64_t>(std::strtoll(body, nullptr, 10)));
    else if (tag == 'r') out->vals.emplace_back(RealOf(body, cur.c_str() + cur.size()));
    else if (tag == 's') out->vals.emplace_back(std::in_place_type<std::string>, cur, 1);
    else return false;
    cur.clear();
    return true;
  };
  for (char c : text.substr(bar + 1)) {
    if (escape) {
      cur += c;
      escape = false;
    } else if (c == '\\') {
      escape = true;
    } else if (c == '|') {
      if (!flush()) return false;
    } else {
      cur += c;
    }
  }
  return flush();
}

}  // namespace lrd::store::detail
