#pragma once
// What saving and restoring a window's placement decide, apart from the window itself:
// the values a closing window leaves in its INI section, and what an opening window
// does with the values it finds there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/geometry.h"

namespace lrd {

struct WindowPoint {
  std::int32_t x = 0, y = 0;
  bool operator==(const WindowPoint&) const = default;
};

// The smallest width and height a window can be given.
struct MinimumSize {
  std::int32_t w = 0, h = 0;
};

// A placement as it stands in the INI section named after the procedure.
struct StoredPlacement {
  std::string maximize;  // "Yes" or "No"; whatever the file holds when read
  long xPosit = 0, yPosit = 0, width = 0, height = 0;  // 0 when missing or not a number
  bool operator==(const StoredPlacement&) const = default;
};

// The placement a closing window writes: nothing when it is minimized. `normal` is its
// normal (not maximized) position and size, written no smaller than `minimum`.
std::optional<StoredPlacement> PlacementToSave(bool wasMaximized, bool minimized, const ui::Rect& normal,
                                               MinimumSize minimum = {});

// What an opening window does with a stored placement.
struct RestorePlan {
  bool act = false;                     // false: the window stays as its definition made it
  std::optional<ui::Rect> moveSize;     // move and size the window
  std::optional<WindowPoint> moveOnly;  // move it, keeping its own width and height
  bool maximize = false;                // when acting: maximize, else restore to normal
};

// The window's minimum size holds over the stored one: a smaller stored width or height
// is raised to it.
RestorePlan PlanRestore(const StoredPlacement& stored, bool maximizedNow, bool resizable, MinimumSize minimum = {});

// The INI side: section = procedure name (cut to 79 characters by the INI layer).
StoredPlacement ReadPlacement(std::string_view procedure, std::string_view iniFile);
void WritePlacement(std::string_view procedure, std::string_view iniFile, const StoredPlacement& placement);

}  // namespace lrd
