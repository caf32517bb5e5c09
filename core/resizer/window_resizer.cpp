/*
 * Connects the layout arithmetic to a live window: init records the current window's controls, and
 * each apply writes the computed places back into those still found. Init has to run before apply,
 * which otherwise finds no window and returns.
 */
#include "core/resizer/window_resizer.h"

#include <algorithm>

#include "platform/ui/window.h"

namespace lrd {

namespace {

ResizeKind KindOf(ui::ControlType type) {
  using T = ui::ControlType;
  switch (type) {
    case T::Button: return ResizeKind::Button;
    case T::Check:
    case T::Radio: return ResizeKind::Choice;
    case T::Entry:
    case T::Combo:
    case T::Spin: return ResizeKind::Field;
    case T::String: return ResizeKind::String;
    case T::Menu:
    case T::Item: return ResizeKind::NotRecorded;
    default: return ResizeKind::Other;
  }
}

// Compares the pointer without dereferencing it, so a window that is already gone can be asked
// about.
bool StillOpen(const ui::Window* w) {
  const auto open = ui::OpenWindows();
  return w && std::find(open.begin(), open.end(), w) != open.end();
}

}  // namespace

void ResizerInit(WindowResizer& r, ResizerMode mode) {
  r.window = ui::CurrentWindow();
  if (!r.window) {
    // Clears the earlier recording, so no old controls stay behind without a window.
    r.state = {};
    return;
  }
  std::vector<ResizerControlInfo> controls;
  for (const ui::Control& c : r.window->Controls())
    if (c.number > 0) controls.push_back({c.number, KindOf(c.type), c.at});  // toolbar buttons are negative
  r.state = ResizerRecord(r.window->at, std::move(controls), mode);
}

void ResizerInit(WindowResizer& r, std::int32_t strategy) { ResizerInit(r, ResizerModeOf(strategy)); }

void ResizerApply(WindowResizer& r) {
  if (!StillOpen(r.window)) return;
  // The renderer mirrors the window once the thread waits, so all moves of one resize
  // reach the screen together with a single repaint.
  for (const ControlPlace& p : ResizerLayout(r.state, r.window->at)) {
    ui::Control* c = r.window->Find(p.control);
    if (!c) continue;
    // Read before the next line overwrites the whole rectangle, or the width to be kept would be
    // lost.
    const int width = p.keepWidth ? c->at.w : p.rect.w;
    c->at = p.rect;
    c->at.w = width;
  }
}

void ResizerKill(WindowResizer& r) { r = WindowResizer{}; }

}  // namespace lrd
