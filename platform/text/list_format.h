// List format strings: the column layout of a list or drop list.
//
//   column := width align ["(" indent ")"] flags ["~" header "~" [align ["(" indent ")"]]]
//             ["@" picture "@"]
//   group  := "[" column... "]" ["(" width ")"] flags ["~" header "~" [align ["(" indent ")"]]]
//   align  := L | R | C | D (decimal-aligned)
//   flags  := any of "|" (right border), "M" (resizable), "*" (colour values), "I" (icon)
//
// A queue row holds, for each column in order, the column's value, then four colour
// LONGs when the column is marked "*" (foreground, background, selected foreground,
// selected background; -1 = the list's default), then an icon number when it is
// marked "I" (0 = no icon, else a position in the list's icon list).
// A header without its own alignment takes the column's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lrd::text {

enum class Align { Left, Right, Center, Decimal };

struct ListColumn {
  int width = 0;         // dialog units
  Align align = Align::Left;
  int indent = 0;
  bool rightBorder = false;
  bool resizable = false;
  bool colours = false;
  bool icon = false;
  std::string header;
  Align headerAlign = Align::Left;
  int headerIndent = 0;
  std::string picture;   // without the "@"s; empty when none
  int group = -1;        // index into ListFormat::groups, -1 when in none
  // Where the column's entries sit in a queue row (0-based; -1 when absent).
  int valueField = 0;
  int colourField = -1;
  int iconField = -1;
};

struct ListGroup {
  int width = 0;
  bool rightBorder = false;
  bool resizable = false;
  std::string header;
  Align headerAlign = Align::Left;
  int headerIndent = 0;
  int firstColumn = 0;
  int columnCount = 0;
};

struct ListFormat {
  std::vector<ListColumn> columns;
  std::vector<ListGroup> groups;
  int rowFields = 0;  // entries of a queue row the columns use
};

// nullopt when the text is no list format.
std::optional<ListFormat> ParseListFormat(std::string_view format);

}  // namespace lrd::text
