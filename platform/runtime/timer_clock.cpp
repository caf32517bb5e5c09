/*
 * Supplies the time that timers compare with, either from the steady clock or from a counter that
 * tests move. Switching or advancing goes through Change, so waiting threads look at their
 * conditions again.
 */
#include "platform/runtime/timer_clock.h"

#include <chrono>

#include "platform/runtime/idle.h"
#include "platform/runtime/scheduler_state.h"

namespace lrd::runtime {

std::int64_t NowLocked() {
  State& s = TheState();
  if (s.testClock) return s.testNow;
  using namespace std::chrono;
  // Whole hundredths, cut off: 12345 ms gives 1234.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 10;
}

std::int64_t TimerNow() {
  Guard guard(TheState().mutex);
  return NowLocked();
}

void UseTestTimerClock() {
  Change([] {
    TheState().testClock = true;
    TheState().testNow = 0;
  });
}

void UseRealTimerClock() {
  Change([] { TheState().testClock = false; });
}

void AdvanceTimerClock(std::int64_t hundredths) {
  Change([&] { TheState().testNow += hundredths; });
}

std::optional<std::int64_t> NextTimerDue(std::int64_t after) {
  Guard guard(TheState().mutex);
  std::optional<std::int64_t> due;
  for (EventQueue* q : TheState().queues) {
    if (SchedulerAccess::Period(*q) <= 0) continue;
    const std::int64_t d = SchedulerAccess::Due(*q);
    // Strictly later than the argument: with after 100 and due times 100, 150 and 120 the result
    // is 120.
    if (d > after && (!due || d < *due)) due = d;
  }
  return due;
}

}  // namespace lrd::runtime
