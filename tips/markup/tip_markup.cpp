/*
 * Splits a tip's text into numbered pieces, line by line. Plain characters collect in a pending
 * string, which becomes a string piece at a bar, before a tag and at the end of the line, so no
 * text piece spans two lines. Tags add their pieces directly, links with a region piece beside
 * them. A broken tag has its line number noted and stays as text. Names and numbers come from
 * counters that run through the whole text, so each call starts a fresh Reader.
 */
#include "tips/markup/tip_markup.h"

#include <cstdio>

#include "platform/text/text.h"

namespace lrd {

namespace {

constexpr std::size_t kButtonNameChars = 3;  // after the letter
constexpr std::size_t kWebAddressChars = 79;
constexpr std::size_t kLinkSkip = 4;  // after "<": "LNK " or the like
constexpr std::size_t kLinkTextChars = 80;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // The equality lets an empty text yield one empty line, which ReadLine turns into an empty
  // string piece.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  // A text ending in a line break has no further line.
  if (!lines.empty() && lines.back().empty() && !text.empty() && text.back() == '\n') lines.pop_back();
  return lines;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

class Reader {
 public:
  TipMarkup Read(std::string_view tipText) {
    for (std::string_view line : Lines(tipText)) {
      ++line_;
      ReadLine(line);
    }
    return std::move(out_);
  }

 private:
  void Add(std::string name, std::string_view type, std::string text) {
    out_.pieces.push_back({std::move(name), std::string(type), std::move(text),
                           static_cast<int>(out_.pieces.size()) + 1, line_});
  }
  // Adds a piece even when nothing is pending, so "a||b" gives three strings, the middle one
  // empty. The number is padded to three places: the seventh is "S  7".
  void AddText() {
    char name[16];
    std::snprintf(name, sizeof name, "S%3d", ++strings_);
    Add(name, kPieceString, std::move(pending_));
    pending_.clear();
  }
  // Unlike a bar, a tag or line end drops blank text, so the space in "<B1> <B2>" makes no piece.
  void EndTextIfAny() {
    if (!text::IsBlank(pending_)) AddText();
    pending_.clear();
  }

  // The characters of a tag from `from` up to its ">" (at most `most`); false when the
  // tag does not close within its length.
  static bool TagText(std::string_view line, std::size_t from, std::size_t most, std::string& text, std::size_t& end) {
    // The limit counts the characters from the given start to the ">". A button allows 4 with its
    // letter: "<B123>" passes, "<B1234>" is broken.
    const std::size_t close = line.find('>', from);
    if (close == std::string_view::npos || close - from > most) return false;
    text = std::string(line.substr(from, close - from));
    end = close + 1;
    return true;
  }

  // Reads the tag at line[at] == '<'; returns the position after it, or npos when broken.
  std::size_t ReadTag(std::string_view line, std::size_t at) {
    const char letter = Upper(line[at + 1]);
    std::string text;
    std::size_t end = 0;
    switch (letter) {
      case 'B':
      case 'T':
        if (!TagText(line, at + 1, 1 + kButtonNameChars, text, end)) return std::string_view::npos;
        Add(text, letter == 'B' ? kPieceButton : kPieceBullet, text);
        return end;
      case 'H':
        if (!TagText(line, at + 1, 1 + kWebAddressChars, text, end)) return std::string_view::npos;
        Add("HTTP" + std::to_string(++webLinks_), kPieceWebLink, text);
        // Web and tip links share the region counter: a web link followed by a tip link gives
        // HTTP1 with Region1, then LNK1 with Region2.
        Add("Region" + std::to_string(++regions_), kPieceRegion, text);
        return end;
      default:  // 'L'
        if (at + 1 + kLinkSkip > line.size() || !TagText(line, at + 1 + kLinkSkip, kLinkTextChars, text, end))
          return std::string_view::npos;
        Add("LNK" + std::to_string(++tipLinks_), kPieceTipLink, text);
        Add("Region" + std::to_string(++regions_), kPieceRegion, text);
        return end;
    }
  }

  void ReadLine(std::string_view line) {
    // Tested before the tags, since ReadTag would take "<HR>" for a web link. The whole line
    // becomes the one piece, and other text on it is not kept.
    if (text::Upper(line).find("<HR>") != std::string::npos) {
      Add("", kPieceLine, "");
      return;
    }
    if (text::IsBlank(line)) {
      Add("", kPieceString, "");
      return;
    }
    std::size_t i = 0;
    while (i < line.size()) {
      const char c = line[i];
      if (c == '|') {
        AddText();
        ++i;
      } else if (c != '<') {
        pending_ += c;
        ++i;
      } else if (i + 2 < line.size() && line[i + 1] == '<') {
        // A doubled "<" with more text after it stands for the character itself: "a<<b" reads as
        // "a<b".
        pending_ += '<';
        i += 2;
      } else if (i + 1 < line.size() && std::string_view("BTHL").find(Upper(line[i + 1])) != std::string_view::npos) {
        EndTextIfAny();
        const std::size_t next = ReadTag(line, i);
        if (next == std::string_view::npos) {
          // A broken tag: said once, and the rest of the line is plain text.
          out_.brokenTagLines.push_back(line_);
          // Keeps the "<" and leaves later bars and tags unread: "ab<B12345>cd" gives the strings
          // "ab" and "<B12345>cd".
          pending_ += line.substr(i);
          break;
        }
        i = next;
      } else {
        ++i;  // no tag: the "<" is dropped
      }
    }
    EndTextIfAny();
  }

  TipMarkup out_;
  std::string pending_;
  int line_ = 0;
  int strings_ = 0;
  int webLinks_ = 0;
  int tipLinks_ = 0;
  int regions_ = 0;
};

}  // namespace

TipMarkup ReadTipMarkup(std::string_view tipText) { return Reader().Read(tipText); }

bool SamePieceType(std::string_view a, std::string_view b) { return text::Upper(a) == text::Upper(b); }

}  // namespace lrd
