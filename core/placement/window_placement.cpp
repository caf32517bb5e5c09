#include "core/placement/window_placement.h"

#include "core/placement/placement_plan.h"
#include "platform/ui/window.h"

namespace lrd {

void SaveWindowPlacement(std::string_view procedure, std::string_view iniFile) {
  ui::Window* w = ui::CurrentWindow();
  if (!w) return;
  const bool wasMaximized = w->maximized;
  w->maximized = false;  // its normal geometry is what is stored
  if (const auto placement = PlacementToSave(wasMaximized, w->minimized, w->at))
    WritePlacement(procedure, iniFile, *placement);
}

void RestoreWindowPlacement(std::string_view procedure, std::string_view iniFile) {
  ui::Window* w = ui::CurrentWindow();
  if (!w) return;
  const RestorePlan plan = PlanRestore(ReadPlacement(procedure, iniFile), w->maximized, w->resizable);
  if (!plan.act) return;
  if (plan.moveSize) w->at = *plan.moveSize;
  if (plan.moveOnly) {
    w->at.x = plan.moveOnly->x;
    w->at.y = plan.moveOnly->y;
  }
  w->minimized = false;
  w->maximized = plan.maximize;
}

}  // namespace lrd
