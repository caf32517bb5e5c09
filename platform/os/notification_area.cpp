/*
 * Keeps the process-wide notification area and click handler, so that the program and the renderer
 * reach each other only through these functions.
 */
#include "platform/os/notification_area.h"

#include <atomic>
#include <mutex>

namespace lrd::os {

namespace {
std::atomic<NotificationArea*> area{nullptr};
std::mutex clickMutex;
TrayClickHandler& ClickHandler() {
  static TrayClickHandler handler;
  return handler;
}
}  // namespace

void SetNotificationArea(NotificationArea* a) { area = a; }
NotificationArea* TheNotificationArea() { return area; }

void SetTrayClickHandler(TrayClickHandler handler) {
  std::lock_guard lock(clickMutex);
  ClickHandler() = std::move(handler);
}

void TrayClicked(std::uint32_t window, std::int32_t id, std::int32_t mouseMessage) {
  TrayClickHandler handler;
  {
    std::lock_guard lock(clickMutex);
    // The handler is copied and called without the lock, so it may itself set a new handler.
    handler = ClickHandler();
  }
  if (handler) handler(window, id, mouseMessage);
}

}  // namespace lrd::os
