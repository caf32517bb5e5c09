/*
 * Turns a list format string into columns and groups in one left-to-right pass, with all reading
 * methods moving one shared position. At the top level each step reads either a bracketed group or
 * a lone column. Columns inside a group go into the same flat list and carry the group's index.
 * When the text is used up, a loop over the columns assigns their queue row fields. A malformed
 * piece at any point makes the whole result nullopt.
 */
#include "platform/text/list_format.h"

namespace lrd::text {

namespace {

// Serves a single Run, which moves the result out. The parser holds only a view, so the format
// text must outlive it.
class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  std::optional<ListFormat> Run() {
    while (i_ < s_.size()) {
      if (Peek('[')) {
        if (!Group()) return std::nullopt;
      } else if (!Column()) {
        return std::nullopt;
      }
    }
    if (out_.columns.empty()) return std::nullopt;
    // Field numbers can be given only in final column order, since marks widen a row. For
    // "40L*I20R" the first column has its value at 0, colours at 1 to 4 and icon at 5; the second
    // has its value at 6, and rowFields is 7.
    int field = 0;
    for (auto& c : out_.columns) {
      c.valueField = field++;
      if (c.colours) c.colourField = field, field += 4;
      if (c.icon) c.iconField = field++;
    }
    out_.rowFields = field;
    return std::move(out_);
  }

 private:
  bool Peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++i_;
    return true;
  }

  // Stops after five digits, so the int cannot overflow. A sixth digit stays unread and fails the
  // alignment or ")" expected next.
  bool Number(int& out) {
    const size_t start = i_;
    out = 0;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9' && i_ - start < 5)
      out = out * 10 + (s_[i_++] - '0');
    return i_ > start;
  }

  bool AlignOf(Align& out) {
    if (i_ >= s_.size()) return false;
    switch (s_[i_]) {
      case 'L': out = Align::Left; break;
      case 'R': out = Align::Right; break;
      case 'C': out = Align::Center; break;
      case 'D': out = Align::Decimal; break;
      default: return false;
    }
    ++i_;
    return true;
  }

  // "(n)" when present; false only for a malformed one.
  bool Indent(int& out) {
    // Without a parenthesis `out` keeps its value, which is how a default or a header's fallback
    // indent survives.
    if (!Take('(')) return true;
    return Number(out) && Take(')');
  }

  // Up to the closing `end`; false when it is missing.
  bool Until(char end, std::string& out) {
    const size_t close = s_.find(end, i_);
    if (close == std::string_view::npos) return false;
    out = std::string(s_.substr(i_, close - i_));
    i_ = close + 1;
    return true;
  }

  template <typename T>
  bool Flags(T& item, bool column) {
    // Flags may come in any order and repeat. A "*" or "I" after a group is left unread, and Run
    // then fails to read it as a column.
    for (;;) {
      if (Take('|')) {
        item.rightBorder = true;
      } else if (Take('M')) {
        item.resizable = true;
      } else if (column && Take('*')) {
        SetColours(item);
      } else if (column && Take('I')) {
        SetIcon(item);
      } else {
        return true;
      }
    }
  }
  static void SetColours(ListColumn& c) { c.colours = true; }
  // The group overloads do nothing; they exist because Flags is compiled for both item types.
  static void SetColours(ListGroup&) {}
  static void SetIcon(ListColumn& c) { c.icon = true; }
  static void SetIcon(ListGroup&) {}

  template <typename T>
  bool Header(T& item, Align fallback, int fallbackIndent) {
    // The fallbacks go in first so that each can be replaced on its own: "40D(4)~Name~R" gives a
    // right-aligned header that keeps the indent 4.
    item.headerAlign = fallback;
    item.headerIndent = fallbackIndent;
    if (!Take('~')) return true;
    if (!Until('~', item.header)) return false;
    if (AlignOf(item.headerAlign)) return Indent(item.headerIndent);
    return true;
  }

  bool Column() {
    ListColumn c;
    // The left-to-right order matters: Header receives the alignment and indent that the earlier
    // calls have just read.
    if (!Number(c.width) || !AlignOf(c.align) || !Indent(c.indent) || !Flags(c, true) ||
        !Header(c, c.align, c.indent))
      return false;
    if (Take('@') && !Until('@', c.picture)) return false;
    c.group = group_;
    out_.columns.push_back(std::move(c));
    return true;
  }

  bool Group() {
    Take('[');
    ListGroup g;
    g.firstColumn = static_cast<int>(out_.columns.size());
    // This is the index the group will have once it is pushed at the end. It holds because groups
    // cannot nest, so no other group is added in between.
    group_ = static_cast<int>(out_.groups.size());
    while (!Peek(']')) {
      if (i_ >= s_.size() || Peek('[') || !Column()) return false;
    }
    ++i_;
    group_ = -1;
    g.columnCount = static_cast<int>(out_.columns.size()) - g.firstColumn;
    if (g.columnCount == 0) return false;
    if (!Indent(g.width) || !Flags(g, false) || !Header(g, Align::Left, 0)) return false;
    out_.groups.push_back(std::move(g));
    return true;
  }

  std::string_view s_;
  size_t i_ = 0;
  int group_ = -1;
  ListFormat out_;
};

}  // namespace

std::optional<ListFormat> ParseListFormat(std::string_view format) { return Parser(format).Run(); }

}  // namespace lrd::text
