/*
 * Carries placements between a live window and the INI file: values are taken from the window,
 * judged by the plan functions and written to the file, or read back and applied. The overloads
 * without a window do the same for the current one, or nothing if there is none.
 */
#include "core/placement/window_placement.h"

#include "core/placement/placement_plan.h"
#include "platform/ui/window.h"

namespace lrd {

void SaveWindowPlacement(ui::Window& w, std::string_view procedure, std::string_view iniFile) {
  // Read first, because the next line clears the flag.
  const bool wasMaximized = w.maximized;
  w.maximized = false;  // its normal geometry is what is stored
  if (const auto placement = PlacementToSave(wasMaximized, w.minimized, w.at, {w.minWidth, w.minHeight}))
    WritePlacement(procedure, iniFile, *placement);
}

void RestoreWindowPlacement(ui::Window& w, std::string_view procedure, std::string_view iniFile) {
  const RestorePlan plan =
      PlanRestore(ReadPlacement(procedure, iniFile), w.maximized, w.resizable, {w.minWidth, w.minHeight});
  if (!plan.act) return;
  if (plan.moveSize) w.at = *plan.moveSize;
  if (plan.moveOnly) {
    w.at.x = plan.moveOnly->x;
    w.at.y = plan.moveOnly->y;
  }
  // Reached for an acting plan even when it holds no geometry, so a minimized window still comes
  // up.
  w.minimized = false;
  w.maximized = plan.maximize;
}

void SaveWindowPlacement(std::string_view procedure, std::string_view iniFile) {
  if (ui::Window* w = ui::CurrentWindow()) SaveWindowPlacement(*w, procedure, iniFile);
}

void RestoreWindowPlacement(std::string_view procedure, std::string_view iniFile) {
  if (ui::Window* w = ui::CurrentWindow()) RestoreWindowPlacement(*w, procedure, iniFile);
}

}  // namespace lrd
