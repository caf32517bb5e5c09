/*
 * Works out where windows may lie, in plain rectangle arithmetic apart from the one query for the
 * screen. Client rectangles go in and come out, and two fixed allowances stand for the frame
 * around them.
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

// The tolerances are inclusive: 8 pixels in x, 32 in y, 16 in width and 40 in height.
bool SamePlacement(const QRect& given, const QRect& reported) {
  return std::abs(reported.x() - given.x()) <= kBorderRoom && std::abs(reported.y() - given.y()) <= kTitleRoom &&
         std::abs(reported.width() - given.width()) <= 2 * kBorderRoom &&
         std::abs(reported.height() - given.height()) <= kTitleRoom + kBorderRoom;
}

QRect KeptInside(QRect r, const QRect& area) {
  // Shrinking comes first, because std::clamp needs its upper bound not below its lower one. In an
  // area 1904 wide from x = 8, a 400 wide window at 1700 moves to 1512.
  r.setSize(r.size().boundedTo(area.size()));
  r.moveLeft(std::clamp(r.left(), area.left(), area.left() + area.width() - r.width()));
  r.moveTop(std::clamp(r.top(), area.top(), area.top() + area.height() - r.height()));
  return r;
}

QRect CentredIn(const QRect& r, const QRect& area) {
  QRect out(QPoint(), r.size().boundedTo(area.size()));
  out.moveCenter(area.center());
  return out;
}

QMargins WindowFrameRoom() { return QMargins(kBorderRoom, kTitleRoom, kBorderRoom, kBorderRoom); }

QRect BesideControl(const QSize& size, const QRect& control, const QRect& area, const QMargins& frame) {
  QRect r(QPoint(control.left() + frame.left(), control.bottom() + 1 + frame.top()), size);
  // If neither side has room, the rectangle stays below and KeptInside shifts it, possibly over
  // the control.
  if (r.bottom() + frame.bottom() > area.bottom() && control.top() - size.height() - frame.top() - frame.bottom() >= area.top())
    r.moveBottom(control.top() - 1 - frame.bottom());
  return KeptInside(r, area);
}

QPoint CascadedFrom(const QPoint* caller, int step, const QSize& area) {
  if (!caller) return {};
  const QPoint at = *caller + QPoint(step, step);
  // With step 30 in an 800 by 600 area, a caller at (520, 520) gives (550, 550); 550 + 60 exceeds
  // 600, so the cascade restarts at (0, 0).
  if (at.x() + 2 * step > area.width() || at.y() + 2 * step > area.height()) return {};
  return at;
}

}  // namespace lrd::qt
