/*
 * Runs a small test window through opening, restoring, an event loop and saving, while the other
 * functions find that window by its label and read or change its model from another thread. The
 * window is a local of the running procedure, so a pointer to it must not be used after the global
 * lock is released.
 */
#include "framed_window.h"

#include <algorithm>

#include "core/placement/window_placement.h"
#include "core/resizer/window_resizer.h"
#include "platform/runtime/global_lock.h"
#include "platform/ui/events.h"

namespace lrd::testing {

namespace {
constexpr const char* kLabel = "TESTFENSTER$WINDOW";
}

void FramedWindow(const FramedWindowSetup& setup) {
  using ui::ControlType;
  ui::Window w(ui::WindowDef{
      .label = kLabel,
      .kind = ui::WindowKind::StandAlone,
      .caption = "Testfenster",
      .at = {10, 10, 200, 100},
      .resizable = setup.resizable,
      .controls = {
          {.type = ControlType::Entry, .use = "?Name", .at = {20, 10, 100, 12}},
          {.type = ControlType::Button, .use = "?OK", .caption = "&OK", .at = {150, 80, 40, 14}},
          {.type = ControlType::Button, .use = "?Help", .caption = "&Hilfe", .at = {10, 80, 40, 14}},
          {.type = ControlType::List, .use = "?List", .at = {10, 30, 180, 40}},
      }});
  w.Open();
  // Taken from the opened size before the restore, so a smaller stored size cannot go below it.
  w.minWidth = w.at.w;
  w.minHeight = w.at.h;
  WindowResizer resizer;
  // Must come before the restore: the resizer records the defined size as its base, and the apply
  // below then lays the controls out for the restored size.
  if (setup.resizer != ResizerMode::Off) ResizerInit(resizer, setup.resizer);
  RestoreWindowPlacement(setup.procedure, "LRD.INI");
  ResizerApply(resizer);
  while (auto e = w.Accept()) {
    if (e->code == ui::ev::Sized) ResizerApply(resizer);
    if (e->code == ui::ev::CloseDown) ResizerKill(resizer);
  }
  SaveWindowPlacement(w, setup.procedure, "LRD.INI");
}

ui::Window* FramedWindowOpen() {
  const auto open = ui::OpenWindows();
  const auto it = std::find_if(open.begin(), open.end(), [](ui::Window* w) { return w->Label() == kLabel; });
  return it == open.end() ? nullptr : *it;
}

std::optional<FramedLook> LookAtFramedWindow() {
  runtime::LockScope lock;
  const ui::Window* w = FramedWindowOpen();
  if (!w) return std::nullopt;
  FramedLook look{w->at, w->maximized, {}};
  // Control numbers start at 1, so control n lands at index n - 1.
  for (int n = 1; n <= w->LastNumber(); ++n) look.controls.push_back((*w)[n].at);
  return look;
}

void ChangeFramedWindow(const std::function<void(ui::Window&)>& change) {
  runtime::LockScope lock;
  if (ui::Window* w = FramedWindowOpen()) change(*w);
}

}  // namespace lrd::testing
