#include "platform/qt/tip_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt/key_codes.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd::qt {

TipView::TipView(const WindowSnapshot& s, ModelLink& link)
    : StandAloneView(s, link), scroll_(new QScrollBar(Qt::Vertical, this)) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  scroll_->hide();
  QObject::connect(scroll_, &QScrollBar::valueChanged, this, [this] { Offset(); });
}

void TipView::ApplyWindow(const WindowSnapshot& s, bool first) {
  StandAloneView::ApplyWindow(s, first);
  if (first) {
    raise();
    activateWindow();
  }
}

void TipView::KeepOnScreen() {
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
}

int TipView::TabStrip(const WindowSnapshot& s) {
  for (const ui::Control& c : s.controls)
    if (c.type == ui::ControlType::Sheet)
      if (QWidget* w = Controls().WidgetOf(c.number); w && !w->isHidden()) return std::max(0, w->geometry().bottom() + 1);
  return 0;
}

void TipView::ControlsApplied(const WindowSnapshot& s) {
  for (const ui::Control& c : s.controls) {
    // In format mode the pieces alert the mouse themselves, to be chosen.
    const bool passive = (c.type == ui::ControlType::String || c.type == ui::ControlType::Prompt ||
                          c.type == ui::ControlType::Line || c.type == ui::ControlType::Box) &&
                         !c.Alerted(ui::key::MouseLeft);
    QWidget* w = Controls().WidgetOf(c.number);
    if (!w) continue;
    w->setAttribute(Qt::WA_TransparentForMouseEvents, passive);
    // Links take the keyboard's focus like the tip's buttons, and show it.
    if (c.type == ui::ControlType::Region && !c.tip.empty() && w->focusPolicy() == Qt::NoFocus) {
      w->setFocusPolicy(Qt::StrongFocus);
      w->setAttribute(Qt::WA_StyledBackground);
      w->setStyleSheet("QWidget:focus { border: 1px dotted #0000ff; }");
    }
  }
  // The sheet's tab strip sits above the tip: the window grows by it, its pages move below it.
  strip_ = TabStrip(s);
  const QRect model = Units().Pixels(s.at);
  if (model.height() > 0 && height() != model.height() + strip_) resize(width(), model.height() + strip_);
  KeepOnScreen();
  NotePlaced(model, geometry());  // the strip is the view's own, not a change to the window
  QWidget* box = nullptr;
  QWidget* surface = nullptr;
  for (const ui::Control& c : s.controls) {
    if (c.use == kTipSurfaceUse) surface = Controls().WidgetOf(c.number);
    if (c.use == kTipBoxUse) box = Controls().WidgetOf(c.number);
  }
  // The surface takes the clicks beside and between the pieces, above the background only.
  if (surface) {
    surface->setGeometry(rect());
    surface->lower();
  }
  if (box) {
    box->setGeometry(box->geometry().adjusted(0, 0, 0, strip_));
    box->lower();
  }
  // What lies below the window's bottom edge is reached by scrolling.
  placed_.clear();
  int bottom = 0;
  for (const ui::Control& c : s.controls) {
    QWidget* w = c.use == kTipSurfaceUse || c.use == kTipBoxUse || c.type == ui::ControlType::Sheet
                     ? nullptr
                     : Controls().WidgetOf(c.number);
    if (!w || c.number <= 0) continue;
    placed_.emplace_back(c.number, w->geometry().translated(0, strip_));
    if (!w->isHidden()) bottom = std::max(bottom, w->geometry().bottom() + 1 + strip_);
  }
  const int room = height();
  scroll_->setGeometry(width() - scroll_->sizeHint().width(), 0, scroll_->sizeHint().width(), room);
  scroll_->setRange(0, std::max(0, bottom - room + Units().Y(5)));
  scroll_->setPageStep(room);
  scroll_->setSingleStep(Units().Y(9));  // one line of the tip
  scroll_->setVisible(bottom > room);
  scroll_->raise();
  Offset();
}

void TipView::Offset() {
  // Each move starts from the recorded place, so repeated calls do not add up.
  for (const auto& [number, at] : placed_)
    if (QWidget* w = Controls().WidgetOf(number)) w->move(at.x(), at.y() - scroll_->value());
}

void TipView::wheelEvent(QWheelEvent* event) {
  if (!scroll_->isVisible()) return StandAloneView::wheelEvent(event);
  // One wheel notch is 120, so it scrolls one line; a finer delta of 40 scrolls a third of one.
  // setValue keeps the result in range.
  scroll_->setValue(scroll_->value() - event->angleDelta().y() * scroll_->singleStep() / 120);
  event->accept();
}

void TipView::keyPressEvent(QKeyEvent* event) {
  const int code = KeyCodeOf(*event);
  // Enter or Space on a link follows it, as a click does.
  if (code == ui::key::Enter || code == ui::key::Space)
    for (const ui::Control& c : Last().controls)
      if (c.type == ui::ControlType::Region && Controls().WidgetOf(c.number) == focusWidget()) {
        // Links come before the alerted keys below, so Enter on a focused link follows it even if
        // the surface alerts Enter too.
        link_.Post(id_, ui::ev::Accepted, c.number, 0, {});
        return;
      }
  for (const ui::Control& c : Last().controls) {
    if (c.use != kTipSurfaceUse) continue;
    // A code of 0 is never matched against the alerts and goes on to the base class.
    if (code != 0 && c.Alerted(code)) {
      link_.Post(id_, ui::ev::AlertKey, c.number, code, {});
      return;
    }
  }
  StandAloneView::keyPressEvent(event);
}

}  // namespace lrd::qt
