/*
 * Holds the events posted to a window until its thread takes them, and makes timer events when
 * they fall due. Queues, thread records and timers share one mutex and one condition variable:
 * Post, SetTimer and PostToThread notify it, and Wait then checks its queue again.
 */
#include "platform/runtime/event_queue.h"

#include <algorithm>

#include "platform/runtime/scheduler_state.h"

namespace lrd::runtime {

EventQueue::EventQueue() {
  Guard guard(TheState().mutex);
  TheState().queues.push_back(this);
}

EventQueue::~EventQueue() {
  Detach();
  Guard guard(TheState().mutex);
  std::erase(TheState().queues, this);
}

void EventQueue::Attach() {
  Guard guard(TheState().mutex);
  if (ThreadRecord* r = CurrentRecord()) {
    owner_ = r->number;
    r->queues.push_back(this);
  }
}

void EventQueue::Detach() {
  Guard guard(TheState().mutex);
  State& s = TheState();
  // The owner is looked up by its stored number, so the queue leaves the right record whichever
  // thread detaches it.
  auto it = s.threads.find(owner_);
  if (it != s.threads.end()) std::erase(it->second.queues, this);
  timerPeriod_ = 0;
}

void EventQueue::Post(Event event) {
  Guard guard(TheState().mutex);
  events_.push_back(std::move(event));
  TheState().changed.notify_all();
}

bool EventQueue::Empty() const {
  Guard guard(TheState().mutex);
  return events_.empty();
}

std::vector<Event> EventQueue::Pending() const {
  Guard guard(TheState().mutex);
  return {events_.begin(), events_.end()};
}

void EventQueue::Clear() {
  Guard guard(TheState().mutex);
  events_.clear();
}

void EventQueue::SetTimer(int hundredths, int timerEvent) {
  Guard guard(TheState().mutex);
  timerPeriod_ = std::max(hundredths, 0);
  timerEvent_ = timerEvent;
  timerDue_ = NowLocked() + timerPeriod_;
  TheState().changed.notify_all();
}

int EventQueue::Timer() const {
  Guard guard(TheState().mutex);
  return timerPeriod_;
}

bool QueueReadyLocked(EventQueue& queue, std::int64_t now) {
  const int period = SchedulerAccess::Period(queue);
  return !SchedulerAccess::Events(queue).empty() || (period > 0 && now >= SchedulerAccess::Due(queue));
}

Event EventQueue::Wait() {
  State& s = TheState();
  Guard guard(s.mutex);
  ThreadRecord* me = CurrentRecord();
  ReleaseLocked();
  if (me) me->waitQueue = this;
  for (;;) {
    if (s.aborting) break;
    const std::int64_t now = NowLocked();
    if (QueueReadyLocked(*this, now)) {
      if (events_.empty()) {
        // A timer event is made only when nothing else is queued, so posted events go first and
        // missed ticks don't pile up.
        events_.push_back(Event{timerEvent_, 0, 0, {}});
        // The next tick counts from now, not from the missed due time: with period 50, a tick due
        // at 1050 but taken at 1070 puts the next at 1120.
        timerDue_ = now + timerPeriod_;
      }
      break;
    }
    // Times are in hundredths of a second, so 20 left means 200 ms. Under the test clock real time
    // doesn't count, and only a notification wakes the thread.
    if (timerPeriod_ > 0 && !s.testClock)
      s.changed.wait_for(guard, std::chrono::milliseconds(10 * (timerDue_ - now)));
    else
      s.changed.wait(guard);
  }
  if (me) me->waitQueue = nullptr;
  // Taking the next event and queueing for the lock happen in one guarded step, so the
  // program never looks idle in between.
  Event event;
  // An abort can end the loop with the queue empty, so no event is taken then.
  if (!s.aborting) {
    event = std::move(events_.front());
    events_.pop_front();
  }
  AcquireLocked(guard);
  ThrowIfEndingLocked(guard);
  return event;
}

bool PostToThread(int threadNo, Event event) {
  State& s = TheState();
  Guard guard(s.mutex);
  auto it = s.threads.find(threadNo);
  if (it == s.threads.end() || !it->second.running || it->second.queues.empty()) return false;
  // The event goes to the queue the thread attached last among those still attached.
  SchedulerAccess::Events(*it->second.queues.back()).push_back(std::move(event));
  s.changed.notify_all();
  return true;
}

}  // namespace lrd::runtime
