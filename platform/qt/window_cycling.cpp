#include "platform/qt/window_cycling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lrd::qt {
namespace {

// 1 for Ctrl+Tab, -1 for Ctrl+Shift+Tab, 0 for any other key.
int CycleStep(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Tab && mods == Qt::ControlModifier) return 1;
  if ((key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab) && mods == (Qt::ControlModifier | Qt::ShiftModifier))
    return -1;
  return 0;
}

bool TakesPart(const QMdiSubWindow* w) { return !w->property("lrdOsDisabled").toBool() && !w->isHidden(); }

}  // namespace

WindowCycling::WindowCycling(QMdiArea* area) : QObject(area), area_(area) { Claim(); }

void WindowCycling::Claim() {
  qApp->removeEventFilter(this);
  qApp->installEventFilter(this);
}

bool WindowCycling::eventFilter(QObject* watched, QEvent* event) {
  // The receiver first: an event posted from a program thread (a hand-over's wake-up) goes
  // to no widget, and reading it here would race with the thread that made it.
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || (w != area_ && !area_->isAncestorOf(w))) return false;
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const int step = CycleStep(*static_cast<QKeyEvent*>(event));
  if (!step) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // the key is ours, not a shortcut's
    return true;
  }
  Cycle(step);
  return true;
}

void WindowCycling::Cycle(int step) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
    if (TakesPart(sub)) windows.push_back(sub);
  if (windows.isEmpty()) return;
  const auto count = windows.size();
  const qsizetype at = windows.indexOf(area_->activeSubWindow());
  const qsizetype next = at < 0 ? 0 : (at + step + count) % count;
  QMdiSubWindow* target = windows[next];
  if (target->isMinimized()) target->showNormal();
  area_->setActiveSubWindow(target);
}

}  // namespace lrd::qt
