/*
 * Applies a snapshot's window flags, visibility and raise count to a widget, judging changes
 * against the snapshot applied before.
 */
#include "platform/qt/window_stacking.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QWidget>

namespace lrd::qt {

bool TypingElsewhere(const QWidget* w) {
  const QWidget* focus = QApplication::focusWidget();
  // No focus widget means no field of this program has the keyboard; a field in w's own window
  // does not count as elsewhere.
  if (!focus || focus->window() == w->window()) return false;
  if (const auto* line = qobject_cast<const QLineEdit*>(focus)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(focus)) return !text->isReadOnly();
  if (const auto* box = qobject_cast<const QComboBox*>(focus)) return box->isEditable();
  return qobject_cast<const QAbstractSpinBox*>(focus) != nullptr;
}

void BringToFront(QWidget* w) {
  w->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->mdiArea()) {
    sub->mdiArea()->setActiveSubWindow(sub);
  } else if (!TypingElsewhere(w)) {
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
  // With no last snapshot and unchanged flags nothing is shown here; the view shows itself the
  // first time.
  if (s.hidden) {
    w->hide();
  } else if (flagsChanged || (last && last->hidden)) {
    w->show();
  }
  // Only growth counts: 2 after 1 raises once, and 2 after 2 leaves the order as the user has it.
  if (s.raised > (last ? last->raised : 0) && !s.hidden) BringToFront(w);
}

}  // namespace lrd::qt
