// Idle detection and the generic waits the platform builds on. The program is idle
// when no thread holds or wants the global lock and every program thread waits with
// nothing to do.
#pragma once

#include <chrono>
#include <functional>

namespace lrd::runtime {

bool IsIdle();
// Waits until idle; false when the time ran out.
bool WaitIdle(std::chrono::milliseconds timeout);

// Releases the global lock until ready() holds (evaluated under the runtime's state
// guard, so it must only read state changed through Change), then takes it back.
// While ready() is false the thread counts as idle. Throws HaltUnwind on a halt.
void WaitUntil(const std::function<bool()>& ready);

// Applies a change to state that WaitUntil predicates read, and wakes the waiters.
void Change(const std::function<void()>& mutate);

// Clears all runtime state between runs (tests). Requires that no thread runs.
void ResetRuntime();

}  // namespace lrd::runtime
