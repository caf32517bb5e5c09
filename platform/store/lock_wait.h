#pragma once
// How the store waits for a lock another connection holds: in small sleeps until the
// wait's budget is spent. Tests replace the sleep, so a wait of seconds costs them none.
namespace lrd::store {

using LockSleep = void (*)(int milliseconds);

// The sleep every lock wait of the process uses; nullptr restores the real one.
void SetLockSleep(LockSleep sleep);

namespace detail {
// Sleeps `milliseconds` through the current sleep.
void SleepForLock(int milliseconds);
}  // namespace detail

}  // namespace lrd::store
