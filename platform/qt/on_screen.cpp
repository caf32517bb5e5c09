/*
 * Does the rectangle arithmetic for placing top-level windows, keeping no state between calls. The
 * usable area and the comparison of placements rest on the same two frame allowances, so changing
 * one shifts both.
 */
#include "platform/qt/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

namespace lrd::qt {
namespace {

// A window manager's title bar lies above the client area the model places, its
// borders around it.
constexpr int kTitleRoom = 32;
constexpr int kBorderRoom = 8;

}  // namespace

QRect UsableScreenArea(const QRect& client) {
  QScreen* screen = QGuiApplication::screenAt(client.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return client;
  return screen->availableGeometry().adjusted(kBorderRoom, kTitleRoom, -kBorderRoom, -kBorderRoom);
}

bool SamePlacement(const QRect& given, const QRect& reported) {
  // With the present allowances a window given y 100 and reported at 132 counts as unmoved, but at
  // 133 as moved.
  return std::abs(reported.x() - given.x()) <= kBorderRoom && std::abs(reported.y() - given.y()) <= kTitleRoom &&
         std::abs(reported.width() - given.width()) <= 2 * kBorderRoom &&
         std::abs(reported.height() - given.height()) <= kTitleRoom + kBorderRoom;
}

QRect KeptInside(QRect r, const QRect& area) {
  r.setSize(r.size().boundedTo(area.size()));
  // The size is bounded first: a wider rectangle would put the upper limit below the lower one,
  // which std::clamp does not allow.
  r.moveLeft(std::clamp(r.left(), area.left(), area.left() + area.width() - r.width()));
  r.moveTop(std::clamp(r.top(), area.top(), area.top() + area.height() - r.height()));
  return r;
}

QRect CentredIn(const QRect& r, const QRect& area) {
  QRect out(QPoint(), r.size().boundedTo(area.size()));
  out.moveCenter(area.center());
  return out;
}

}  // namespace lrd::qt
