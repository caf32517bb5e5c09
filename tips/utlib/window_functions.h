#pragma once
// The utility library's window, taskbar and version functions. The window functions
// act on the calling thread's current window; the version functions report the
// program's own version word, byte by byte from the lowest.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tips/alerts/native_window.h"

namespace lrd {

void WinBringToFront();
void WinOnTop();
void WinNotOnTop();
// Opens the library's own window, hidden and without a taskbar entry, and returns once
// it is open. It runs on a thread of its own and closes with the program's frame.
void WinNotOnTaskbar();

// The callback message of the notification-area icons: a click arrives as the alert
// user event with the icon's id in WinParam1 and the mouse message in WinParam2.
inline constexpr std::int32_t kTaskbarMessage = 25000;

// Puts an icon for the current window into the notification area; its id (the highest
// so far + 1), or 0 when there is no current window or the desktop has no such area.
std::int32_t WinTaskbarAddIcon(std::uint8_t noTip, std::string_view iconFile, std::string_view tip);
// Changes the shown icon and tip of (current window, id).
void WinTaskbarChangeIcon(std::uint16_t id, std::string_view iconFile, std::string_view tip);
// all = 0: takes the icon away (its id stays taken); else every icon of the current
// window, freeing their ids.
void WinTaskbarRemoveIcon(std::uint16_t id, std::uint8_t all);

struct TaskbarIconEntry {
  NativeHandle window = 0;
  std::int32_t id = 0;
  bool operator==(const TaskbarIconEntry&) const = default;
};
const std::vector<TaskbarIconEntry>& TaskbarIcons();
// Forgets every icon entry, for a fresh run (tests).
void ResetTaskbarIcons();

std::int32_t WindowsVersion();
std::int32_t WindowsRelease();
std::int32_t DosRelease();
std::int32_t DosVersion();

}  // namespace lrd
