// A window's event queue with its timer. The owning thread waits on it in its accept
// loop with the global lock released; anyone may post to it.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/runtime/event.h"

namespace lrd::runtime {

class EventQueue {
 public:
  EventQueue();
  ~EventQueue();
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  // Makes the queue the innermost window queue of the calling program thread (the
  // target of posts to the thread), and undoes that.
  void Attach();
  void Detach();

  void Post(Event event);
  // Releases the global lock until an event is there (or the timer is due), then takes
  // the lock back and returns the event. Throws HaltUnwind when the program is halted.
  Event Wait();
  bool Empty() const;
  // Copies of the queued events, oldest first.
  std::vector<Event> Pending() const;
  // Drops every queued event (a closing window).
  void Clear();

  // Timer in hundredths of a second (0 = off); a due timer posts timerEvent once,
  // like a coalescing system timer.
  void SetTimer(int hundredths, int timerEvent);
  int Timer() const;

 private:
  friend struct SchedulerAccess;
  int owner_ = 0;
  std::deque<Event> events_;
  int timerPeriod_ = 0;
  int timerEvent_ = 0;
  std::int64_t timerDue_ = 0;
};

// Posts to the innermost open window of a program thread; nothing happens when the
// thread has ended or has no window. Returns whether the event was queued.
bool PostToThread(int threadNo, Event event);

}  // namespace lrd::runtime
