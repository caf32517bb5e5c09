/*
 * Counts beeps and passes beeps and wait cursor changes on to the observers.
 */
#include "platform/ui/feedback.h"

#include <atomic>

#include "platform/ui/window_registry.h"

namespace lrd::ui {
namespace {
std::atomic<int> beeps{0};
}  // namespace

void Beep() {
  // Counted first, so an observer that reads BeepCount already sees this beep.
  ++beeps;
  NotifyObservers([](Observer& o) { o.Beeped(); });
}

int BeepCount() { return beeps; }

void SetWaitCursor(bool on) {
  NotifyObservers([on](Observer& o) { o.WaitCursor(on); });
}

}  // namespace lrd::ui
