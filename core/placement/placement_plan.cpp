/*
 * Turns a window's position, size and maximized state into five INI values and decides which of
 * them an opening window takes back. Deciding and file access are kept apart: PlacementToSave and
 * PlanRestore work on plain values, while ReadPlacement and WritePlacement touch the file. A
 * missing key reads as 0 or an empty text, and PlanRestore treats those zeros as nothing stored.
 */
#include "core/placement/placement_plan.h"

#include <algorithm>
#include <limits>

#include "platform/os/ini.h"

namespace lrd {

namespace {

// Hand-edited files may hold any number; window geometry is 32-bit.
std::int32_t Geometry(long v) {
  // Where long has 64 bits a plain cast would wrap; here 3000000000 becomes 2147483647, not a
  // negative position.
  return static_cast<std::int32_t>(
      std::clamp<long>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::optional<StoredPlacement> PlacementToSave(bool wasMaximized, bool minimized, const ui::Rect& normal,
                                               MinimumSize minimum) {
  if (minimized) return std::nullopt;  // keep the placement stored before
  return StoredPlacement{wasMaximized ? "Yes" : "No", normal.x, normal.y, std::max(normal.w, minimum.w),
                         std::max(normal.h, minimum.h)};
}

RestorePlan PlanRestore(const StoredPlacement& stored, bool maximizedNow, bool resizable, MinimumSize minimum) {
  RestorePlan plan;
  // A stored left position of 0 counts as no stored placement at all.
  if (stored.xPosit == 0) return plan;
  plan.act = true;
  plan.maximize = stored.maximize == "Yes";
  // The maximize choice is already in the plan, so a window that is maximized now, or has a stored
  // top of 0, still takes it over without being moved.
  if (maximizedNow || stored.yPosit == 0) return plan;
  const std::int32_t x = Geometry(stored.xPosit), y = Geometry(stored.yPosit);
  // A resizable window whose stored width or height is 0 gets neither move, so its geometry stays.
  if (!resizable) plan.moveOnly = WindowPoint{x, y};
  else if (stored.width != 0 && stored.height != 0)
    plan.moveSize = ui::Rect{x, y, std::max(Geometry(stored.width), minimum.w), std::max(Geometry(stored.height), minimum.h)};
  return plan;
}

StoredPlacement ReadPlacement(std::string_view procedure, std::string_view iniFile) {
  return {os::GetIni(procedure, "Maximize", "", iniFile), os::GetIniNumber(procedure, "XPosit", 0, iniFile),
          os::GetIniNumber(procedure, "YPosit", 0, iniFile), os::GetIniNumber(procedure, "Width", 0, iniFile),
          os::GetIniNumber(procedure, "Height", 0, iniFile)};
}

void WritePlacement(std::string_view procedure, std::string_view iniFile, const StoredPlacement& p) {
  os::PutIniValues(procedure,
                   {{"Maximize", p.maximize},
                    {"XPosit", std::to_string(p.xPosit)},
                    {"YPosit", std::to_string(p.yPosit)},
                    {"Width", std::to_string(p.width)},
                    {"Height", std::to_string(p.height)}},
                   iniFile);
}

}  // namespace lrd
