#pragma once
// Report definitions as C++ data, in thousandths of an inch: a print area on the page
// for the detail bands, an optional header band at the top and footer band at the
// bottom of every page, the detail band printed once per record, and group breaks on
// bound values with a header before each group and a footer after it. A band control is
// a fixed text, a text bound to a variable with a display picture, the page number, a
// line or a box; positions are the band's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/page.h"
#include "platform/ui/binding.h"

namespace lrd::report {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ControlDef {
  ItemKind kind = ItemKind::Text;
  Rect at;  // a line runs from (x, y) by (width, height)
  std::string text;                       // a fixed text
  std::shared_ptr<ui::Binding> bound;     // or the variable it shows
  std::string picture;                    // "@s20", "@n-13"
  bool pageNumber = false;                // or the page's number, through the picture
  std::optional<Font> font;               // the band's font when not given
  Align align = Align::Left;
  std::int32_t fill = -1;                 // box colour 0x00BBGGRR; -1: only its frame
  bool sizeToText = false;                // the width follows the text (labels)
  bool sum = false;                       // a group footer's bound amount, summed exactly over the group
};

struct BandDef {
  Rect at;  // header and footer: on the page; detail: only width and height count
  std::optional<Font> font;
  std::vector<ControlDef> controls;
};

// A group of consecutive records with one value of `on`. Its header is laid before the
// group's first record, its footer after the last one with that record's values; a
// break of an outer group ends the inner groups too.
struct GroupDef {
  std::shared_ptr<ui::Binding> on;
  std::optional<BandDef> header;
  std::optional<BandDef> footer;
};

struct ReportDef {
  std::string title;  // the print job's name
  Font font;
  Rect printArea;
  std::optional<BandDef> header;
  BandDef detail;
  std::optional<BandDef> footer;
  std::vector<GroupDef> groups;  // outermost first
};

}  // namespace lrd::report
