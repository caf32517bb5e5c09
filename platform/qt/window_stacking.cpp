#include "platform/qt/window_stacking.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace lrd::qt {

void BringToFront(QWidget* w) {
  w->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->mdiArea()) {
    sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    w->activateWindow();
  }
}

void ApplyStacking(QWidget* w, const WindowSnapshot& s, const WindowSnapshot* last) {
  Qt::WindowFlags flags = w->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, s.onTop);
  // Only a top-level window has a taskbar entry to lose.
  if (w->isWindow()) flags = (flags & ~Qt::WindowType_Mask) | (s.toolWindow ? Qt::Tool : Qt::Window);
  const bool flagsChanged = flags != w->windowFlags();
  // Changing the flags hides a shown window; it is shown again unless hidden.
  if (flagsChanged) w->setWindowFlags(flags);
  if (s.hidden) {
    w->hide();
  } else if (flagsChanged || (last && last->hidden)) {
    w->show();
  }
  if (s.raised > (last ? last->raised : 0) && !s.hidden) BringToFront(w);
}

}  // namespace lrd::qt
