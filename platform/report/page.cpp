/*
 * Writes a page as text and reads it back. A header line with the magic word and the page size
 * comes first, then one line of blank-separated fields per item. The parser takes the fields off
 * each line in the order the writer put them, so both sides must change together. An item's text
 * stands last because it may hold blanks itself. The summary has no header line and cannot be
 * parsed back.
 */
#include "platform/report/page.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace lrd::report {
namespace {

constexpr std::string_view kMagic = "LRDPAGE";

const char* KindWord(ItemKind kind) {
  switch (kind) {
    case ItemKind::Text: return "text";
    case ItemKind::Line: return "line";
    case ItemKind::Box: return "box";
  }
  return "text";
}

char AlignLetter(Align a) { return a == Align::Centre ? 'C' : a == Align::Right ? 'R' : 'L'; }

// Splits off the next blank-separated word.
std::string_view NextWord(std::string_view& rest) {
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  const size_t end = rest.find(' ');
  std::string_view word = rest.substr(0, end);
  // Only the single blank that ends the word is dropped; further blanks stay in rest, so an item's
  // text keeps its own leading blanks after the font name is taken off.
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return word;
}

// Fails on a missing word, one that does not start with a number, or a number outside int's range;
// the word is gone from rest in each case.
bool NextInt(std::string_view& rest, int& out) {
  const std::string_view w = NextWord(rest);
  return !w.empty() && std::from_chars(w.data(), w.data() + w.size(), out).ec == std::errc{};
}

// A line break inside a text would start a new item line in the page file, so each break character
// becomes a blank; "\r\n" gives two.
std::string OneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\n' || c == '\r') c = ' ';
  return out;
}

}  // namespace

std::string PageFileText(const Page& page) {
  std::ostringstream out;
  out << kMagic << ' ' << page.width << ' ' << page.height << '\n';
  for (const PageItem& i : page.items) {
    out << KindWord(i.kind) << ' ' << i.x << ' ' << i.y << ' ' << i.width << ' ' << i.height;
    switch (i.kind) {
      case ItemKind::Text:
        // The font name has no blanks ("Courier_New"); the text runs to the line's end.
        out << ' ' << AlignLetter(i.align) << ' ' << i.font.size << ' ' << (i.font.bold ? 1 : 0) << ' ';
        for (char c : i.font.name) out << (c == ' ' ? '_' : c);
        out << ' ' << OneLine(i.text);
        break;
      case ItemKind::Box: out << ' ' << i.fill; break;
      case ItemKind::Line: break;
    }
    out << '\n';
  }
  return out.str();
}

std::optional<Page> ParsePageFile(std::string_view text) {
  Page page;
  size_t start = 0;
  bool first = true;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a break runs to the end of the text. A break after the last item adds no
    // empty line, since start then equals the size and the loop ends.
    if (end == std::string_view::npos) end = text.size();
    std::string_view rest = text.substr(start, end - start);
    start = end + 1;
    const std::string_view word = NextWord(rest);
    if (first) {
      if (word != kMagic || !NextInt(rest, page.width) || !NextInt(rest, page.height)) return std::nullopt;
      first = false;
      continue;
    }
    PageItem item;
    if (word == "text") item.kind = ItemKind::Text;
    else if (word == "line") item.kind = ItemKind::Line;
    else if (word == "box") item.kind = ItemKind::Box;
    else return std::nullopt;
    if (!NextInt(rest, item.x) || !NextInt(rest, item.y) || !NextInt(rest, item.width) || !NextInt(rest, item.height))
      return std::nullopt;
    // For "text 500 250 3000 160 R 10 1 Courier_New Net total" rest is now "R 10 1 Courier_New Net
    // total": right-aligned, 10 points, bold, font "Courier New", text "Net total".
    if (item.kind == ItemKind::Text) {
      const std::string_view align = NextWord(rest);
      item.align = align == "C" ? Align::Centre : align == "R" ? Align::Right : Align::Left;
      int bold = 0;
      if (!NextInt(rest, item.font.size) || !NextInt(rest, bold)) return std::nullopt;
      item.font.bold = bold != 0;
      item.font.name = std::string(NextWord(rest));
      for (char& c : item.font.name)
        if (c == '_') c = ' ';
      item.text = std::string(rest);
    } else if (item.kind == ItemKind::Box) {
      int fill = -1;
      if (!NextInt(rest, fill)) return std::nullopt;
      item.fill = fill;
    }
    page.items.push_back(std::move(item));
  }
  // An empty text never reached the header check and is no page.
  if (first) return std::nullopt;
  return page;
}

std::optional<Page> ReadPageFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParsePageFile(text.str());
}

std::string PageSummary(const Page& page) {
  std::ostringstream out;
  for (const PageItem& i : page.items) {
    out << KindWord(i.kind) << ' ' << i.x << ' ' << i.y << ' ' << i.width << ' ' << i.height;
    if (i.kind == ItemKind::Text) out << ' ' << i.text;
    out << '\n';
  }
  return out.str();
}

}  // namespace lrd::report
