// Internal state of the runtime, shared by its source files. Everything here is guarded
// by State::mutex; the global lock itself is a ticket lock over the same mutex.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/event_queue.h"

namespace lrd::runtime {

struct ThreadRecord {
  int number = 0;
  std::string name;
  int requestedStack = 0;
  bool running = true;
  // Window queues of the thread, innermost last.
  std::vector<EventQueue*> queues;
  // What the thread waits for while it has given up the lock; none while it runs.
  EventQueue* waitQueue = nullptr;
  const std::function<bool()>* waitReady = nullptr;
};

struct State {
  std::mutex mutex;
  std::condition_variable changed;
  // Ticket lock: the holder's ticket is `serving`; the lock is free when both match.
  std::uint64_t nextTicket = 0;
  std::uint64_t serving = 0;
  std::thread::id holder;
  std::map<int, ThreadRecord> threads;
  std::vector<std::thread> handles;
  int nextNumber = 1;
  int live = 0;
  bool aborting = false;
  bool halted = false;
  std::string haltText;
  std::function<void(const std::string&)> haltHook;
  bool testClock = false;
  std::int64_t testNow = 0;
  std::vector<EventQueue*> queues;
};

State& TheState();
using Guard = std::unique_lock<std::mutex>;

// Under the guard.
void AcquireLocked(Guard& guard);
void ReleaseLocked();
ThreadRecord* CurrentRecord();
std::int64_t NowLocked();
bool QueueReadyLocked(EventQueue& queue, std::int64_t now);
// Throws HaltUnwind (after taking the lock back) when the run is ending.
void ThrowIfEndingLocked(Guard& guard);

struct SchedulerAccess {
  static std::deque<Event>& Events(EventQueue& q) { return q.events_; }
  static int Period(const EventQueue& q) { return q.timerPeriod_; }
  static std::int64_t& Due(EventQueue& q) { return q.timerDue_; }
};

}  // namespace lrd::runtime
