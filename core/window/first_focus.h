#pragma once
// Resolving a window's first-focus setting to the control that gets the focus.
#include "core/window/window_settings.h"

namespace lrd::ui {
class Window;
}

namespace lrd {

// The named control when it can take the focus, else the next one in definition order
// that can; 0 when there is none (or the setting is 0).
int FirstFocusControl(const ui::Window& window, const FirstFocus& setting);

// The first control on the sheet's chosen page a person can type into or use (a
// read-only entry left out); 0 when the page has none.
int FirstFieldOnChosenTab(const ui::Window& window, int sheet);

}  // namespace lrd
