// Program threads: each runs one procedure under the global lock. Thread numbers count
// up from 1 and are never reused within a run, so a post to an ended thread reaches
// nobody; at most kThreadSlots threads live at once.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace lrd::runtime {

inline constexpr int kThreadSlots = 64;
// Real stacks are at least this big whatever the caller asks for.
inline constexpr int kMinimumStackBytes = 1 << 20;

// Starts proc on a new program thread; returns its number, or 0 when every slot is in
// use (nothing started). The requested stack size is recorded.
int Start(std::function<void()> proc, int stackBytes, std::string name = {});

// Number of the calling program thread; 0 for any other thread.
int CurrentThread();

struct ThreadInfo {
  int number = 0;
  std::string name;
  int requestedStack = 0;
  bool running = false;
};

// Every thread started in this run, in start order.
std::vector<ThreadInfo> StartedThreads();
bool IsRunning(int threadNo);
int RunningThreads();

// Waits until every program thread has ended; false when the time ran out.
bool WaitForAllThreads(std::chrono::milliseconds timeout);

}  // namespace lrd::runtime
