// Hands a call from a program thread to a QObject's thread (the GUI thread) through
// Qt's event queue. Qt is not built with the thread sanitizer, so it cannot see that
// the queue orders the call after the caller's writes, nor that the call is done
// before whichever thread drops it; the hand-over also passes through a mutex of our
// own, which it can see.
#pragma once

#include <functional>

class QObject;

namespace lrd::qt {

// Queues f to run on context's thread after the calls queued before it; returns at once.
void HandOverToGui(QObject* context, std::function<void()> f);

// The same, and waits until f has run (or was dropped with context); never from
// context's own thread.
void RunOnGui(QObject* context, std::function<void()> f);

}  // namespace lrd::qt
