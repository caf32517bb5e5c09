/*
 * Checks how program threads share one lock, take up slots, start with fresh globals and end on a
 * halt. Start gives a thread's number, or 0 when refused. Threads report through locals captured
 * by reference, so a test waits for them to end before it reads the results.
 */
#include <atomic>
#include <string>
#include <vector>

#include "platform/runtime/event_queue.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/thread_globals.h"
#include "runtime_fixture.h"

namespace lrd::runtime {
namespace {

using Threads = RuntimeTest;

// Each thread bumps a counter, gives up the lock in a blocking wait and checks nobody
// else ran program code while it held the lock.
TEST_F(Threads, OnlyOneProgramThreadRunsAtATime) {
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  std::atomic<int> done{0};
  for (int t = 0; t < 8; ++t) {
    ASSERT_NE(Start([&] {
                for (int i = 0; i < 200; ++i) {
                  // fetch_add returns the count before the call, so anything but 0 means another
                  // thread is between these two lines.
                  if (inside.fetch_add(1) != 0) ++overlaps;
                  inside.fetch_sub(1);
                  // Gives up the lock until the end of this pass, so the other threads get their
                  // turn.
                  BlockingWait wait;
                }
                ++done;
              }, 25000, "worker"), 0);
  }
  ASSERT_TRUE(WaitForAllThreads(std::chrono::seconds(5)));
  EXPECT_EQ(done, 8);
  EXPECT_EQ(overlaps, 0);
}

TEST_F(Threads, LockIsHandedOverFirstComeFirstServed) {
  std::vector<int> order;
  AcquireLock();
  for (int t = 1; t <= 5; ++t) {
    // The queue length includes the holder: with the test holding the lock, the first thread
    // brings it to 2, hence t + 1.
    Start([&order, t] { order.push_back(t); }, 0);
    // Let the thread queue for the lock before the next one starts.
    while (LockQueueLength() != t + 1) std::this_thread::yield();
  }
  ReleaseLock();
  ASSERT_TRUE(WaitForAllThreads(std::chrono::seconds(5)));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Threads, SixtyFifthStartIsRefusedAndSlotsAreReused) {
  std::vector<int> numbers;
  for (int t = 0; t < kThreadSlots; ++t) {
    // Each thread blocks on an empty queue and so keeps its slot until an event arrives.
    numbers.push_back(Start([] {
      EventQueue queue;
      queue.Attach();
      queue.Wait();
    }, 20000, "waiter"));
  }
  WaitIdle();
  EXPECT_EQ(numbers.front(), 1);
  EXPECT_EQ(numbers.back(), kThreadSlots);
  EXPECT_EQ(Start([] {}, 25000), 0);
  EXPECT_EQ(RunningThreads(), kThreadSlots);

  ASSERT_TRUE(PostToThread(numbers[3], Event{1}));
  WaitIdle();
  EXPECT_FALSE(IsRunning(numbers[3]));
  EXPECT_FALSE(PostToThread(numbers[3], Event{1}));  // ended: nobody gets it
  // The start refused above used up no number either.
  EXPECT_EQ(Start([] {}, 25000), kThreadSlots + 1);    // numbers are not reused
  const auto started = StartedThreads();
  EXPECT_EQ(started.front().requestedStack, 20000);
}

TEST_F(Threads, NewThreadsStartWithClearedRequestGlobals) {
  // Starts at -1 so that a 0 proves the inner thread ran.
  std::int32_t seen = -1;
  Start([&] {
    RequestCode = 4;
    Start([&] { seen = RequestCode + ResponseCode + NavRequest; }, 25000);
  }, 25000);
  ASSERT_TRUE(WaitForAllThreads(std::chrono::seconds(5)));
  EXPECT_EQ(seen, 0);
}

TEST_F(Threads, HaltUnwindsEveryThreadAndKeepsTheText) {
  std::string hooked;
  SetHaltHook([&](const std::string& text) { hooked = text; });
  std::atomic<int> unwound{0};
  // Its destructor runs only if the thread's stack is unwound, so a count of 2 covers both the
  // waiting and the halting thread.
  struct Counted {
    std::atomic<int>& n;
    ~Counted() { ++n; }
  };
  const int waiter = Start([&] {
    Counted c{unwound};
    EventQueue queue;
    queue.Attach();
    queue.Wait();
  }, 0);
  // Makes sure the waiter is already blocked before the other thread halts.
  WaitIdle();
  Start([&] {
    Counted c{unwound};
    Halt("Fatal error");
  }, 0);
  ASSERT_TRUE(WaitForAllThreads(std::chrono::seconds(5)));
  // The hook refers to a local string, so it is removed before the test returns.
  SetHaltHook(nullptr);
  EXPECT_EQ(unwound, 2);
  EXPECT_FALSE(IsRunning(waiter));
  EXPECT_TRUE(Halted());
  EXPECT_EQ(HaltText(), "Fatal error");
  EXPECT_EQ(hooked, "Fatal error");
  EXPECT_EQ(Start([] {}, 0), 0);  // a halted program starts nothing more
}

}  // namespace
}  // namespace lrd::runtime
