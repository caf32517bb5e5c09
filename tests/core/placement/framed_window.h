#pragma once
// A window procedure as the window frame runs it (open, minimum size, resizer, restore
// placement, apply; apply on Sized; save placement and free the resizer at the end),
// for tests that drive it and look at the window model under the global lock.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/resizer/resizer_layout.h"
#include "platform/ui/window.h"

namespace lrd::ui {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
}  // namespace lrd::ui

namespace lrd::testing {

struct FramedWindowSetup {
  std::string procedure = "Testfenster";
  bool resizable = true;
  ResizerMode resizer = ResizerMode::ByKind;
};

// Runs the window until it is closed.
void FramedWindow(const FramedWindowSetup& setup);

// Under the global lock: the open window of the procedure, or nothing.
ui::Window* FramedWindowOpen();

// The window's geometry, maximized flag and control rectangles (read under the lock).
struct FramedLook {
  ui::Rect at;
  bool maximized = false;
  std::vector<ui::Rect> controls;  // controls 1 .. n
};
std::optional<FramedLook> LookAtFramedWindow();

// Changes the window as its renderer would (under the lock), without an event.
void ChangeFramedWindow(const std::function<void(ui::Window&)>& change);

}  // namespace lrd::testing
