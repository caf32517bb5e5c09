/*
 * Holds an INI file as a flat list of lines, each with its raw text and, where it has them, the
 * section or key and value read from it. A section is no object of its own: it runs from its
 * header line to the next header or the end of the list. Lookups use the parsed fields and output
 * uses the raw text, so a changed entry must have both set together.
 */
#include "platform/os/ini_document.h"

#include "platform/text/text.h"

namespace lrd::os {

namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) { return text::CompareNoCase(a, b) == 0; }

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument doc;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // The "\r" is dropped and Text ends each line with "\n" alone, so a file with "\r\n" line ends
    // comes out with "\n".
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    Line line{std::string(raw), std::nullopt, std::nullopt, {}};
    const std::string_view t = Trim(raw);
    if (!t.empty() && t.front() == '[') {
      std::string_view name = t.substr(1);
      // The last "]" closes the name, so "[a]b]" gives "a]b"; without one the rest of the line is
      // the name.
      if (const auto close = name.rfind(']'); close != std::string_view::npos) name = name.substr(0, close);
      line.section = std::string(Trim(name));
    } else if (!t.empty() && t.front() != ';') {
      // The first "=" divides the line: "a=b=c" is key "a" with value "b=c". A line without one is
      // kept as text only.
      if (const auto eq = t.find('='); eq != std::string_view::npos) {
        line.key = std::string(Trim(t.substr(0, eq)));
        line.value = std::string(Trim(t.substr(eq + 1)));
      }
    }
    doc.lines_.push_back(std::move(line));
  }
  return doc;
}

std::string IniDocument::Text() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    out += '\n';
  }
  return out;
}

std::size_t IniDocument::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].section && EqualNoCase(*lines_[i].section, section)) return i;
  return lines_.size();
}

// h must be the index of a header; the search starts on the line after it.
std::size_t IniDocument::SectionEnd(std::size_t h) const {
  std::size_t i = h + 1;
  while (i < lines_.size() && !lines_[i].section) ++i;
  return i;
}

// Only the first section of that name is searched, and keys ahead of the first header belong to
// none.
std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const std::size_t h = FindSection(section);
  if (h == lines_.size()) return std::nullopt;
  for (std::size_t i = h + 1, end = SectionEnd(h); i < end; ++i)
    if (lines_[i].key && EqualNoCase(*lines_[i].key, key)) return lines_[i].value;
  return std::nullopt;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  Line entry{std::string(key) + "=" + std::string(value), std::nullopt, std::string(key), std::string(value)};
  std::size_t h = FindSection(section);
  if (h == lines_.size()) {
    lines_.push_back({"[" + std::string(section) + "]", std::string(section), std::nullopt, {}});
    lines_.push_back(std::move(entry));
    return;
  }
  const std::size_t end = SectionEnd(h);
  // New keys go ahead of the blank lines that part two sections: with "[A]", "x=1", "", "[B]" the
  // new line gets index 2, just below "x=1".
  std::size_t insertAt = h + 1;  // after the last non-blank line of the section
  for (std::size_t i = h + 1; i < end; ++i) {
    Line& line = lines_[i];
    if (line.key && EqualNoCase(*line.key, key)) {
      entry.key = line.key;  // keep the key's spelling as found
      // The text is rebuilt with the spelling found, so setting "WIDTH" over "Width = 3" writes
      // "Width=" and the value.
      entry.text = *line.key + "=" + std::string(value);
      line = std::move(entry);
      return;
    }
    if (!Trim(line.text).empty()) insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
}

}  // namespace lrd::os
