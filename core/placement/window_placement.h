#pragma once
// Saving and restoring the placement of the calling thread's current window in a
// section of an INI file named after the window's procedure.
#include <string_view>

namespace lrd::ui {
class Window;
}

namespace lrd {

// Called before the window closes: writes "Maximize", "XPosit", "YPosit", "Width" and
// "Height" (the normal geometry), leaving the window restored from maximized; writes
// nothing for a minimized window.
void SaveWindowPlacement(std::string_view procedure, std::string_view iniFile);

// Called right after the window opened: applies a stored placement (see PlanRestore).
void RestoreWindowPlacement(std::string_view procedure, std::string_view iniFile);

// The same for a given window; saving also works once the accept loop has closed it.
void SaveWindowPlacement(ui::Window& window, std::string_view procedure, std::string_view iniFile);
void RestoreWindowPlacement(ui::Window& window, std::string_view procedure, std::string_view iniFile);

}  // namespace lrd
