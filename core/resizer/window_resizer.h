#pragma once
// The resizer of one window procedure run over the calling thread's current window.
// A procedure holds a WindowResizer for as long as its window is open; the recorded
// controls are freed by ResizerKill or, at the latest, when the holder ends.
#include <cstdint>

#include "core/resizer/resizer_layout.h"

namespace lrd::ui {
class Window;
}

namespace lrd {

struct WindowResizer {
  ui::Window* window = nullptr;  // the window recorded by ResizerInit
  ResizerState state;
};

// Records the current window's geometry and its controls with their rules.
void ResizerInit(WindowResizer& resizer, ResizerMode mode);
// The window procedures' strategy number: 2 by kind, any other value scale all.
void ResizerInit(WindowResizer& resizer, std::int32_t strategy);

// Moves and sizes the recorded controls for the window's current size; does nothing
// when only the window's position changed or the window is no longer open.
void ResizerApply(WindowResizer& resizer);

// Forgets the window and its controls; a later apply does nothing.
void ResizerKill(WindowResizer& resizer);

}  // namespace lrd
