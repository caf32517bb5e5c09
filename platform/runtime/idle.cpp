/*
 * Decides whether the program has anything left to do, and lets threads sleep until a condition
 * holds. Waiters sleep on one condition variable, so a state change they depend on must go through
 * Change or another notifier of it. Each waiting thread leaves its reason in its ThreadRecord,
 * where IdleLocked re-evaluates it.
 */
#include "platform/runtime/idle.h"

#include "platform/runtime/halt.h"
#include "platform/runtime/scheduler_state.h"

namespace lrd::runtime {
namespace {

bool IdleLocked() {
  State& s = TheState();
  // Unequal counters mean that some thread holds the global lock or queues for it.
  if (s.serving != s.nextTicket) return false;
  const std::int64_t now = NowLocked();
  for (const auto& [number, r] : s.threads) {
    if (!r.running) continue;
    if (r.waitQueue) {
      if (QueueReadyLocked(*r.waitQueue, now)) return false;
    } else if (r.waitReady) {
      if ((*r.waitReady)()) return false;
    } else {
      return false;  // between its lock and its wait
    }
  }
  return true;
}

}  // namespace

void ThrowIfEndingLocked(Guard& guard) {
  State& s = TheState();
  if (!s.aborting) return;
  std::string text = s.haltText;
  guard.unlock();
  throw HaltUnwind{std::move(text)};
}

bool IsIdle() {
  Guard guard(TheState().mutex);
  return IdleLocked();
}

bool WaitIdle(std::chrono::milliseconds timeout) {
  State& s = TheState();
  Guard guard(s.mutex);
  return s.changed.wait_for(guard, timeout, [] { return IdleLocked() || TheState().live == 0; });
}

void WaitUntil(const std::function<bool()>& ready) {
  State& s = TheState();
  Guard guard(s.mutex);
  ThreadRecord* me = CurrentRecord();
  ReleaseLocked();
  // Points at the caller's function without copying it, so it is cleared again before this call
  // returns or throws.
  if (me) me->waitReady = &ready;
  s.changed.wait(guard, [&] { return s.aborting || ready(); });
  if (me) me->waitReady = nullptr;
  AcquireLocked(guard);
  ThrowIfEndingLocked(guard);
}

void Change(const std::function<void()>& mutate) {
  Guard guard(TheState().mutex);
  mutate();
  TheState().changed.notify_all();
}

void ResetRuntime() {
  State& s = TheState();
  Guard guard(s.mutex);
  // The halt hook and the ticket counters survive the reset.
  s.threads.clear();
  s.nextNumber = 1;
  s.live = 0;
  s.aborting = false;
  s.halted = false;
  s.haltText.clear();
  s.testClock = false;
  s.testNow = 0;
}

}  // namespace lrd::runtime
