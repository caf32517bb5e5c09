/*
 * Shows tray icons for the program and turns clicks on them into mouse messages. Add, Modify and
 * Remove check that a tray exists and pass the work to the GUI thread, where the map of icons is
 * changed. Their result tells only whether there is a tray, not whether an icon was found or
 * changed.
 */
#include "platform/qt/tray_icons.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

#include "platform/qt/gui_hand_over.h"
#include "platform/qt/pictures.h"

namespace lrd::qt {

namespace {

constexpr std::int32_t kLButtonDown = 513, kLButtonUp = 514, kLButtonDoubleClick = 515, kRButtonDown = 516,
                       kRButtonUp = 517, kMButtonDown = 519, kMButtonUp = 520;

// A readable picture file, else the program's icon of that name, else its own icon.
QIcon TrayPicture(const std::string& file) {
  const QString path = QString::fromStdString(file);
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    QIcon icon(path);
    // QIcon accepts a path whose contents it cannot decode; asking for a pixmap is what shows
    // that, and the search then goes on.
    if (!icon.pixmap(16).isNull()) return icon;
  }
  QIcon icon = file.empty() ? QIcon() : IconOf(file);
  if (icon.isNull()) icon = QApplication::windowIcon();
  if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
  return icon;
}

}  // namespace

std::vector<std::int32_t> MouseMessagesOf(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger: return {kLButtonDown, kLButtonUp};
    case QSystemTrayIcon::DoubleClick: return {kLButtonDoubleClick};
    case QSystemTrayIcon::Context: return {kRButtonDown, kRButtonUp};
    case QSystemTrayIcon::MiddleClick: return {kMButtonDown, kMButtonUp};
    default: return {};
  }
}

TrayIcons::TrayIcons(std::optional<bool> available)
    : available_(available.value_or(QSystemTrayIcon::isSystemTrayAvailable())) {
  os::SetNotificationArea(this);
}

TrayIcons::~TrayIcons() {
  // Another object may have been registered since; its registration is left alone.
  if (os::TheNotificationArea() == this) os::SetNotificationArea(nullptr);
}

bool TrayIcons::Add(const os::TrayIcon& icon) {
  if (!available_) return false;
  // The lambda holds its own copy of icon, so it does not depend on the caller's object when it
  // runs.
  RunOnGui(this, [this, icon] { Show(icon, true); });
  return true;
}

bool TrayIcons::Modify(const os::TrayIcon& icon) {
  if (!available_) return false;
  RunOnGui(this, [this, icon] { Show(icon, false); });
  return true;
}

bool TrayIcons::Remove(std::uint32_t window, std::int32_t id) {
  if (!available_) return false;
  RunOnGui(this, [this, key = Key{window, id}] {
    const auto it = icons_.find(key);
    if (it == icons_.end()) return;
    it->second->hide();
    // Deleted from the event loop, not here, in case the icon's own click signal is still being
    // delivered.
    it->second->deleteLater();
    icons_.erase(it);
  });
  return true;
}

void TrayIcons::Show(const os::TrayIcon& icon, bool add) {
  const Key key{icon.window, icon.id};
  auto it = icons_.find(key);
  if (it == icons_.end()) {
    // Changing an icon that is not shown shows nothing.
    if (!add) return;
    // Connected once, when the icon is made; an Add for a key already shown only renews its
    // picture and tip below.
    auto* tray = new QSystemTrayIcon(this);
    connect(tray, &QSystemTrayIcon::activated, this, [key](QSystemTrayIcon::ActivationReason reason) {
      for (const std::int32_t message : MouseMessagesOf(reason)) os::TrayClicked(key.first, key.second, message);
    });
    it = icons_.emplace(key, tray).first;
  }
  it->second->setIcon(TrayPicture(icon.iconFile));
  it->second->setToolTip(QString::fromStdString(icon.tip));
  it->second->show();
}

QSystemTrayIcon* TrayIcons::IconOf(std::uint32_t window, std::int32_t id) const {
  const auto it = icons_.find({window, id});
  return it == icons_.end() ? nullptr : it->second;
}

}  // namespace lrd::qt
