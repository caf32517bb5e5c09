#pragma once
// What tells one window procedure apart from another for the window frame: its name,
// its window, its files and the per-window choices both window families make.
#include <string>
#include <variant>
#include <vector>

#include "core/resizer/resizer_layout.h"
#include "platform/store/declaration.h"
#include "platform/ui/definition.h"

namespace lrd {

// A control number, or a USE name ("?ADR:Name"); 0 selects nothing.
using FirstFocus = std::variant<int, std::string>;

struct WindowSettings {
  // The INI section of the placement and the name the tips are stored under.
  std::string procedure;
  // Its kind says whether it is the frame, an MDI child or a stand-alone window.
  ui::WindowDef window;
  // Opened in this order through the use counters, and bound by name for filters.
  std::vector<const store::Declaration*> files;
  bool tips = true;
  // The window's place and size are restored from and saved to the placement file.
  bool placement = true;
  // USE names of the controls the tip library leaves alone (a list with its own popup).
  std::vector<std::string> tipExclusions;
  // Only the frame: its toolbar buttons have negative numbers.
  bool tipAcceptsNegative = false;
  ResizerMode resizer = ResizerMode::Off;
  // The window can be made larger than its opening size, never smaller.
  bool minSizeFromDesign = true;
  // An unusable control passes the focus on to the next usable one.
  FirstFocus firstFocus = 1;
};

// The INI file the placements are kept in, the tip file every window names and the
// language of the date names every window loads.
inline constexpr const char* kPlacementIni = "LRD.INI";
inline constexpr const char* kTipFile = "Larido.tpx";
inline constexpr const char* kDateLanguage = "german";

}  // namespace lrd
