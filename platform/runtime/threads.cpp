/*
 * Runs each program thread on a pthread whose Body takes the global lock, calls the procedure and
 * gives the lock back. Start creates the record and the handle under the state mutex; EndLocked
 * marks both as ended, and JoinFinished later collects the pthread. Records stay in the map after
 * the end, so StartedThreads still lists them. The thread-local number links a running thread to
 * its record.
 */
#include "platform/runtime/threads.h"

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/runtime/halt.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/scheduler_state.h"

namespace lrd::runtime {
namespace {

thread_local int tlNumber = 0;

struct Handle {
  pthread_t thread;
  bool finished = false;
};
std::map<int, Handle>& Handles() {
  static std::map<int, Handle> handles;
  return handles;
}

struct StartArgs {
  int number;
  std::function<void()> proc;
};

// Needs the state guard. Clears the wait pointers and queues because what they point to may not
// outlive the thread.
void EndLocked(int number) {
  State& s = TheState();
  auto it = s.threads.find(number);
  it->second.running = false;
  it->second.queues.clear();
  it->second.waitQueue = nullptr;
  it->second.waitReady = nullptr;
  --s.live;
  Handles()[number].finished = true;
}

void* Body(void* raw) {
  std::unique_ptr<StartArgs> args(static_cast<StartArgs*>(raw));
  tlNumber = args->number;
  State& s = TheState();
  bool run;
  {
    Guard guard(s.mutex);
    AcquireLocked(guard);
    // Read only once the lock is held: a thread that was still queuing when the run was aborted
    // ends without calling its procedure.
    run = !s.aborting;
  }
  if (run) {
    try {
      args->proc();
    } catch (const HaltUnwind&) {
    } catch (const std::exception& e) {
      // A fault must not leave a half-run program going on: end it like a halt.
      std::fprintf(stderr, "program thread %d ended by an exception: %s\n", tlNumber, e.what());
      Guard guard(s.mutex);
      if (!s.halted) {
        s.halted = true;
        s.haltText = e.what();
      }
      s.aborting = true;
    }
  }
  // Destroys the procedure and what it captured before the thread is counted as ended and gives up
  // the global lock.
  args.reset();
  Guard guard(s.mutex);
  // Marking the end and releasing the global lock share one guarded section, so a thread that
  // JoinFinished finds has already passed the lock on.
  EndLocked(tlNumber);
  ReleaseLocked();
  return nullptr;
}

// Joins threads that have ended; done outside the guard since they may still be
// leaving their last guarded section.
void JoinFinished() {
  std::vector<pthread_t> done;
  {
    Guard guard(TheState().mutex);
    for (auto it = Handles().begin(); it != Handles().end();) {
      if (it->second.finished) {
        done.push_back(it->second.thread);
        it = Handles().erase(it);
      } else {
        ++it;
      }
    }
  }
  for (pthread_t t : done) pthread_join(t, nullptr);
}

}  // namespace

ThreadRecord* CurrentRecord() {
  // Number 0 marks a thread that Start did not create, such as the driver's; it has no record.
  if (tlNumber == 0) return nullptr;
  auto& threads = TheState().threads;
  auto it = threads.find(tlNumber);
  return it == threads.end() ? nullptr : &it->second;
}

int Start(std::function<void()> proc, int stackBytes, std::string name) {
  JoinFinished();
  State& s = TheState();
  Guard guard(s.mutex);
  // With 64 live threads, or once the run is aborting, nothing starts and the caller gets 0.
  if (s.live >= kThreadSlots || s.aborting) return 0;
  // Advanced only after pthread_create succeeds, so a failed start uses up no number.
  const int number = s.nextNumber;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // A request for 64000 bytes gets 1048576, while the record keeps 64000.
  pthread_attr_setstacksize(&attr, static_cast<size_t>(std::max(stackBytes, kMinimumStackBytes)));
  auto args = std::make_unique<StartArgs>(StartArgs{number, std::move(proc)});
  pthread_t thread;
  // The new thread needs the guard to run, so its record is complete before it looks.
  const int rc = pthread_create(&thread, &attr, Body, args.get());
  pthread_attr_destroy(&attr);
  if (rc != 0) return 0;
  // Body owns the arguments from here on; had the creation failed, the unique_ptr would have freed
  // them.
  args.release();
  ++s.nextNumber;
  ++s.live;
  ThreadRecord& record = s.threads[number];
  record.number = number;
  record.name = std::move(name);
  record.requestedStack = stackBytes;
  Handles()[number] = Handle{thread};
  return number;
}

int CurrentThread() { return tlNumber; }

std::vector<ThreadInfo> StartedThreads() {
  Guard guard(TheState().mutex);
  std::vector<ThreadInfo> out;
  for (const auto& [number, r] : TheState().threads)
    out.push_back(ThreadInfo{number, r.name, r.requestedStack, r.running});
  return out;
}

bool IsRunning(int threadNo) {
  Guard guard(TheState().mutex);
  auto& threads = TheState().threads;
  auto it = threads.find(threadNo);
  return it != threads.end() && it->second.running;
}

int RunningThreads() {
  Guard guard(TheState().mutex);
  return TheState().live;
}

bool WaitForAllThreads(std::chrono::milliseconds timeout) {
  State& s = TheState();
  // On this path the timeout is not used: the call returns once the others have ended, or throws
  // when the run is ending.
  if (tlNumber != 0) {
    // A program thread waiting for the others (the program's end) waits idle.
    Guard guard(s.mutex);
    ThrowIfEndingLocked(guard);
    guard.unlock();
    // The caller counts itself in live, so with three live threads this holds once the two others
    // have ended.
    static const std::function<bool()> othersEnded = [] { return TheState().live <= 1; };
    WaitUntil(othersEnded);
    return true;
  }
  {
    Guard guard(s.mutex);
    if (!s.changed.wait_for(guard, timeout, [&] { return s.live == 0; })) return false;
  }
  JoinFinished();
  return true;
}

}  // namespace lrd::runtime
