#pragma once
// Work handed from a program thread to the GUI thread. Qt's own queued calls pass
// through Qt's event queue, whose locks the thread sanitizer cannot see (Qt is not built
// with it), so every hand-over would look like a race. Here the work passes through a
// queue under a mutex of our own and Qt only carries an empty wake-up event, which the
// receiving side never reads: the sanitizer sees each hand-over ordered.
#include <QObject>
#include <functional>

namespace lrd::qt {

// Runs `work` on the GUI thread, after the work handed over before it, unless `context`
// (a QObject of the GUI thread) is gone by then. Needs the application object; any thread.
void RunOnGui(QObject* context, std::function<void()> work);

// The same, and waits until it has run (or was dropped with its context). Not on the
// GUI thread itself.
void RunOnGuiAndWait(QObject* context, std::function<void()> work);

}  // namespace lrd::qt
