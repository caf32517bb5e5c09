#pragma once
// The desktop's notification area (its status notifier), as a renderer provides it.
// Icons belong to a native window handle and carry the caller's id; a click on one is
// handed back as the mouse messages the program knows (button down, up, double click).
// Without a renderer, or on a desktop without a notification area, every request fails.
#include <cstdint>
#include <functional>
#include <string>

namespace lrd::os {

struct TrayIcon {
  std::uint32_t window = 0;
  std::int32_t id = 0;
  std::string iconFile;  // a picture file; the program's own icon when it cannot be read
  std::string tip;       // empty: none
  bool operator==(const TrayIcon&) const = default;
};

class NotificationArea {
 public:
  virtual ~NotificationArea() = default;
  // From program threads under the global lock; answer at once, never waiting for the GUI.
  virtual bool Add(const TrayIcon& icon) = 0;
  virtual bool Modify(const TrayIcon& icon) = 0;
  virtual bool Remove(std::uint32_t window, std::int32_t id) = 0;
};

// The area requests go to; nothing (the default) makes them fail. Not owned.
void SetNotificationArea(NotificationArea* area);
NotificationArea* TheNotificationArea();

// Where clicks on the icons go: set by the program, called by the area (any thread).
using TrayClickHandler = std::function<void(std::uint32_t window, std::int32_t id, std::int32_t mouseMessage)>;
void SetTrayClickHandler(TrayClickHandler handler);
void TrayClicked(std::uint32_t window, std::int32_t id, std::int32_t mouseMessage);

}  // namespace lrd::os
