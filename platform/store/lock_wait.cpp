/*
 * Sends each lock sleep through one process-wide atomic function pointer, so it can be exchanged
 * while other threads wait; a sleep already begun ends with the function it loaded.
 */
#include "platform/store/lock_wait.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace lrd::store {

namespace {

void RealSleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::atomic<LockSleep> sleeper{RealSleep};

}  // namespace

void SetLockSleep(LockSleep sleep) { sleeper.store(sleep ? sleep : RealSleep); }

namespace detail {
void SleepForLock(int milliseconds) { sleeper.load()(milliseconds); }
}  // namespace detail

}  // namespace lrd::store
