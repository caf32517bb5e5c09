#pragma once
// The Insert, Change and Delete buttons of a browse, side by side from the left.
#include <string>
#include <vector>

#include "platform/ui/definition.h"

namespace lrd {

struct BrowseButtonPlace {
  int x = 4;
  int y = 0;
  int width = 50;
  int gap = 4;
  std::string suffix;  // of the USE names: "?Insert" + suffix, for a window with several lists
  bool disabled = false;
};

// "?Insert" "&Erfassen", "?Change" "&Bearbeiten", "?Delete" "&Löschen", with their tips and icons.
std::vector<ui::ControlDef> BrowseButtonRow(const BrowseButtonPlace& place);

}  // namespace lrd
