// A window's place among the desktop's windows as the model asks for it: kept on top,
// hidden, left out of the taskbar (a tool window), and brought to the front each time
// the model's raise count grows.
#pragma once

#include "platform/qt/snapshot.h"

class QWidget;

namespace lrd::qt {

// Raises and activates a window: an MDI child inside its area, a top-level one on the
// desktop, which leaves the keyboard where the user is typing in another window.
void BringToFront(QWidget* w);
// The user has the keyboard in a field of a window other than w.
bool TypingElsewhere(const QWidget* w);
// last is the snapshot applied before, null the first time.
void ApplyStacking(QWidget* w, const WindowSnapshot& s, const WindowSnapshot* last);

}  // namespace lrd::qt
