#pragma once
// The window every form has: one sheet of tabs over all but the bottom row, and in that
// row the trash picture (shown in delete mode) at the left, OK and Cancel at the right.
//
//   ui::WindowDef Window() {
//     return FormWindow({.label = "UPDATEADRESSKATEGORIE$QUICKWINDOW", .caption = "...",
//                        .width = 180, .height = 72, .tabs = {...}, .trash = false});
//   }
#include <string>
#include <vector>

#include "platform/ui/definition.h"

namespace lrd {

struct FormWindowLayout {
  std::string label;  // "UPDATEADRESSKATEGORIE$QUICKWINDOW"
  std::string caption;
  int width = 0;
  int height = 0;
  std::vector<ui::ControlDef> tabs;  // the sheet "?CurrentTab" opens on the first
  bool trash = true;                 // a form that deletes shows "?Trash" in delete mode
  std::string cancelTip = "Aktion abbrechen";
};

// The controls in this order: the sheet, the trash picture, OK, Cancel.
ui::WindowDef FormWindow(FormWindowLayout layout);

}  // namespace lrd
