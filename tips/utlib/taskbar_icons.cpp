/*
 * Puts icons of the current window into the notification area and remembers which window owns
 * which id. Adding an icon also installs the click handler and the alert for the callback message,
 * so a click travels from the handler through SendNativeMessage to the owning window. Changing and
 * removing go by the current window's handle, so the window that added an icon must be current
 * again.
 */
#include <algorithm>
#include <string>

#include "platform/os/notification_area.h"
#include "platform/runtime/global_lock.h"
#include "platform/text/text.h"
#include "platform/ui/window.h"
#include "tips/alerts/win_alert.h"
#include "tips/utlib/window_functions.h"

namespace lrd {

namespace {

constexpr size_t kIconFileChars = 60;
constexpr size_t kTipChars = 64;

std::vector<TaskbarIconEntry>& Entries() {
  static std::vector<TaskbarIconEntry> entries;
  return entries;
}

// A click on an icon reaches the window as its callback message, through the alerts.
void DeliverClick(std::uint32_t window, std::int32_t id, std::int32_t mouseMessage) {
  runtime::LockScope lock;
  SendNativeMessage(window, kTaskbarMessage, id, mouseMessage);
}

os::TrayIcon Request(NativeHandle window, std::int32_t id, std::string_view iconFile, std::string_view tip) {
  return {window, id, text::CutTo(text::TrimRight(iconFile), kIconFileChars), text::CutTo(text::TrimRight(tip), kTipChars)};
}

}  // namespace

std::int32_t WinTaskbarAddIcon(std::uint8_t noTip, std::string_view iconFile, std::string_view tip) {
  ui::Window* w = ui::CurrentWindow();
  os::NotificationArea* area = os::TheNotificationArea();
  if (!w || !area) return 0;
  std::int32_t id = 1;
  // One above the highest id on record, across all windows: with 1 and 4 listed the next is 5. Ids
  // start at 1, which leaves 0 to report failure.
  for (const TaskbarIconEntry& e : Entries()) id = std::max(id, e.id + 1);
  const NativeHandle handle = NativeHandleOf(*w);
  // A refused icon leaves no entry, handler or alert behind.
  if (!area->Add(Request(handle, id, iconFile, noTip ? std::string_view{} : tip))) return 0;
  os::SetTrayClickHandler(DeliverClick);
  WinAlert(kTaskbarMessage, 0, kTaskbarMessage, 1, 1, 0);
  Entries().push_back({handle, id});
  return id;
}

void WinTaskbarChangeIcon(std::uint16_t id, std::string_view iconFile, std::string_view tip) {
  ui::Window* w = ui::CurrentWindow();
  os::NotificationArea* area = os::TheNotificationArea();
  if (w && area) area->Modify(Request(NativeHandleOf(*w), id, iconFile, tip));
}

void WinTaskbarRemoveIcon(std::uint16_t id, std::uint8_t all) {
  ui::Window* w = ui::CurrentWindow();
  os::NotificationArea* area = os::TheNotificationArea();
  if (!w || !area) return;
  const NativeHandle handle = NativeHandleOf(*w);
  if (!all) {
    area->Remove(handle, id);
    return;
  }
  // Takes each icon of this window out of the area while erasing its entry; those of other windows
  // stay.
  std::erase_if(Entries(), [&](const TaskbarIconEntry& e) {
    if (e.window != handle) return false;
    area->Remove(e.window, e.id);
    return true;
  });
}

const std::vector<TaskbarIconEntry>& TaskbarIcons() { return Entries(); }
void ResetTaskbarIcons() { Entries().clear(); }

}  // namespace lrd
