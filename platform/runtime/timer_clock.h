// The clock that drives window timers, in hundredths of a second. Tests and the driver
// switch to a test clock that moves only when told.
#pragma once

#include <cstdint>
#include <optional>

namespace lrd::runtime {

std::int64_t TimerNow();
void UseTestTimerClock();
void UseRealTimerClock();
// Moves the test clock forward and wakes waiting threads so due timers fire.
void AdvanceTimerClock(std::int64_t hundredths);
// Earliest due time after `after` of any window timer, if any timer runs.
std::optional<std::int64_t> NextTimerDue(std::int64_t after);

}  // namespace lrd::runtime
