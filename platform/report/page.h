#pragma once
// A finished report page: device-independent items placed in thousandths of an inch
// from the page's top left corner. A page file holds one page as text, one item a line,
// so the viewer can stamp a placeholder into it in place and tests can read it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lrd::report {

// A page of A4 paper in thousandths of an inch.
inline constexpr int kPageWidth = 8268;
inline constexpr int kPageHeight = 11693;

enum class ItemKind { Text, Line, Box };
enum class Align { Left, Centre, Right };

struct Font {
  std::string name = "Arial";
  int size = 10;  // points
  bool bold = false;
  bool operator==(const Font&) const = default;
};

struct PageItem {
  ItemKind kind = ItemKind::Text;
  int x = 0;  // a line runs from (x, y) to (x + width, y + height)
  int y = 0;
  int width = 0;
  int height = 0;
  std::string text;
  Font font;
  Align align = Align::Left;
  std::int32_t fill = -1;  // a box's colour 0x00BBGGRR; -1: only its frame
  bool operator==(const PageItem&) const = default;
};

struct Page {
  int width = kPageWidth;
  int height = kPageHeight;
  std::vector<PageItem> items;
};

// The page file's text, and the page read back from it (nullopt when it is none).
std::string PageFileText(const Page& page);
std::optional<Page> ParsePageFile(std::string_view text);

// Reads a page file; nullopt when it cannot be read or is no page.
std::optional<Page> ReadPageFile(const std::string& path);

// One line per item, "kind x y width height text": what tests compare.
std::string PageSummary(const Page& page);

}  // namespace lrd::report
