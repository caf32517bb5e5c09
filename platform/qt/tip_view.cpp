#include "platform/qt/tip_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/qt/key_codes.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd::qt {

TipView::TipView(const WindowSnapshot& s, ModelLink& link) : StandAloneView(s, link) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void TipView::ApplyWindow(const WindowSnapshot& s, bool first) {
  StandAloneView::ApplyWindow(s, first);
  // On the screen of its place, wholly inside it where it fits.
  const QRect wanted(pos(), size());
  QScreen* screen = QGuiApplication::screenAt(wanted.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  QPoint at = wanted.topLeft();
  at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - wanted.width())));
  at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - wanted.height())));
  if (at != pos()) move(at);
  if (first) {
    raise();
    activateWindow();
  }
}

void TipView::ControlsApplied(const WindowSnapshot& s) {
  for (const ui::Control& c : s.controls) {
    // In format mode the pieces alert the mouse themselves, to be chosen.
    const bool passive = (c.type == ui::ControlType::String || c.type == ui::ControlType::Prompt ||
                          c.type == ui::ControlType::Line || c.type == ui::ControlType::Box) &&
                         !c.Alerted(ui::key::MouseLeft);
    if (QWidget* w = Controls().WidgetOf(c.number)) w->setAttribute(Qt::WA_TransparentForMouseEvents, passive);
  }
}

void TipView::keyPressEvent(QKeyEvent* event) {
  const int code = KeyCodeOf(*event);
  for (const ui::Control& c : Last().controls) {
    if (c.use != kTipSurfaceUse) continue;
    if (code != 0 && c.Alerted(code)) {
      link_.Post(id_, ui::ev::AlertKey, c.number, code, {});
      return;
    }
  }
  StandAloneView::keyPressEvent(event);
}

}  // namespace lrd::qt
