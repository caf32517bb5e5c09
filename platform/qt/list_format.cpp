/*
 * Parses the format in one pass, eating characters from the front of the view. A number starts a
 * column, and what follows belongs to it until the next number or bracket. A running field counter
 * tells each column where its data sits in a queue row. Unknown characters are skipped, so no
 * input is rejected.
 */
#include "platform/qt/list_format.h"

#include <cctype>

namespace lrd::qt {
namespace {

// The text up to the closing delimiter, which is skipped.
std::string_view Delimited(std::string_view& f, char close) {
  // Without a closing delimiter the rest of the string counts as inside and f becomes empty, which
  // ends the caller's loops.
  const size_t end = f.find(close);
  std::string_view inside = f.substr(0, end);
  f = end == std::string_view::npos ? std::string_view{} : f.substr(end + 1);
  return inside;
}

// The cast matters because header bytes above 127 may be negative as char, which isdigit does not
// accept.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

Qt::Alignment AlignmentOf(char c) {
  switch (c) {
    case 'R': return Qt::AlignRight;
    case 'C': return Qt::AlignHCenter;
    case 'D': return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

std::vector<ListColumn> ParseListFormat(std::string_view f) {
  std::vector<ListColumn> columns;
  int field = 0;  // the next column's place in a queue row
  while (!f.empty()) {
    if (f.front() == '[' || f.front() == ']') {  // header groups: their columns count alone
      f.remove_prefix(1);
      if (!f.empty() && f.front() == '(') Delimited(f, ')');
      continue;
    }
    if (!IsDigit(f.front())) {
      f.remove_prefix(1);
      continue;
    }
    ListColumn column;
    while (!f.empty() && IsDigit(f.front())) {
      column.width = column.width * 10 + (f.front() - '0');
      f.remove_prefix(1);
    }
    bool aligned = false, colours = false, icon = false;
    // The column's attributes run until the next column's width.
    while (!f.empty() && !IsDigit(f.front()) && f.front() != '[' && f.front() != ']') {
      const char c = f.front();
      f.remove_prefix(1);
      if (c == '~') {
        column.header = QString::fromUtf8(Delimited(f, '~'));
      } else if (c == '@') {
        // Skipped as a whole, so the 20 in "@s20@" does not start a new column.
        Delimited(f, '@');
      } else if (c == '(') {
        Delimited(f, ')');
      } else if (c == '#') {
        Delimited(f, '#');
      } else if (!aligned && (c == 'L' || c == 'R' || c == 'C' || c == 'D')) {
        // Only the first alignment letter counts; later ones are ignored.
        column.alignment = AlignmentOf(c);
        aligned = true;
      } else if (c == '*') {
        colours = true;
      } else if (c == 'I') {
        icon = true;
      }
    }
    // Fields are handed out as value, four colours, icon, whatever the order of the attributes. In
    // "20L*I~A~30R~B~" the first column has its value in 0, colours in 1 to 4 and icon in 5, so
    // the second column's value is in 6.
    column.valueField = field++;
    if (colours) {
      column.colourField = field;
      field += 4;
    }
    if (icon) ++field;
    columns.push_back(column);
  }
  return columns;
}

}  // namespace lrd::qt
