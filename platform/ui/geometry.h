// Positions and sizes in dialog units.
#pragma once

#include <string>

namespace lrd::ui {

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const Rect&) const = default;
};

struct Font {
  std::string face = "MS Sans Serif";
  int size = 8;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

}  // namespace lrd::ui
