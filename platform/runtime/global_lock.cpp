/*
 * Implements the global lock with tickets: each thread draws the next number and sleeps until it
 * is served, and a release serves the following one. The functions ending in Locked expect the
 * state's mutex to be held already.
 */
#include "platform/runtime/global_lock.h"

#include "platform/runtime/scheduler_state.h"

namespace lrd::runtime {

State& TheState() {
  static State state;
  return state;
}

void AcquireLocked(Guard& guard) {
  State& s = TheState();
  const std::uint64_t ticket = s.nextTicket++;
  s.changed.wait(guard, [&] { return s.serving == ticket; });
  s.holder = std::this_thread::get_id();
}

void ReleaseLocked() {
  State& s = TheState();
  s.holder = {};
  ++s.serving;
  s.changed.notify_all();
}

void AcquireLock() {
  Guard guard(TheState().mutex);
  AcquireLocked(guard);
}

void ReleaseLock() {
  Guard guard(TheState().mutex);
  ReleaseLocked();
}

bool HoldsLock() {
  Guard guard(TheState().mutex);
  State& s = TheState();
  return s.serving != s.nextTicket && s.holder == std::this_thread::get_id();
}

int LockQueueLength() {
  Guard guard(TheState().mutex);
  // With nextTicket 5 and serving 3, tickets 3 and 4 are out: one holder, one waiter.
  return static_cast<int>(TheState().nextTicket - TheState().serving);
}

BlockingWait::BlockingWait() : released_(HoldsLock()) {
  if (released_) ReleaseLock();
}

BlockingWait::~BlockingWait() {
  if (released_) AcquireLock();
}

// Taking the lock twice would wait for a ticket behind the thread's own.
LockScope::LockScope() : taken_(!HoldsLock()) {
  if (taken_) AcquireLock();
}

LockScope::~LockScope() {
  if (taken_) ReleaseLock();
}

}  // namespace lrd::runtime
