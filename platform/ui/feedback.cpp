#include "platform/ui/feedback.h"

#include <atomic>

#include "platform/ui/window_registry.h"

namespace lrd::ui {
namespace {
std::atomic<int> beeps{0};
std::atomic<bool> waitCursor{false};
}  // namespace

void Beep() {
  ++beeps;
  NotifyObservers([](Observer& o) { o.Beeped(); });
}

int BeepCount() { return beeps; }

void SetWaitCursor(bool on) {
  waitCursor = on;
  NotifyObservers([on](Observer& o) { o.WaitCursor(on); });
}

bool WaitCursorShown() { return waitCursor; }

}  // namespace lrd::ui
