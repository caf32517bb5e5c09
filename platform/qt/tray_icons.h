// The desktop's notification area through Qt's tray icons: one QSystemTrayIcon per
// (window, id). Requests come on program threads and are carried out on the GUI
// thread; a click goes back as the mouse messages a notification-area click sends.
#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/os/notification_area.h"

namespace lrd::qt {

// The mouse messages a click of that kind sends: button down and up, or the double
// click; none for other activations.
std::vector<std::int32_t> MouseMessagesOf(QSystemTrayIcon::ActivationReason reason);

class TrayIcons : public QObject, public os::NotificationArea {
 public:
  // On the GUI thread; becomes the program's notification area. Without a tray on the
  // desktop every request fails (available overrides that finding, for tests).
  explicit TrayIcons(std::optional<bool> available = std::nullopt);
  ~TrayIcons() override;

  bool Add(const os::TrayIcon& icon) override;
  bool Modify(const os::TrayIcon& icon) override;
  bool Remove(std::uint32_t window, std::int32_t id) override;

  // GUI thread: the icon shown for (window, id), or null.
  QSystemTrayIcon* IconOf(std::uint32_t window, std::int32_t id) const;

 private:
  using Key = std::pair<std::uint32_t, std::int32_t>;
  void Show(const os::TrayIcon& icon, bool add);
  bool available_;
  std::map<Key, QSystemTrayIcon*> icons_;  // GUI thread
};

}  // namespace lrd::qt
