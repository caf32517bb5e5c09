// Today's date and the time of day, from the system clock or from a test clock.
// The test clock lets tests fix "now" (alarms, colours, the year filter).
#pragma once

#include <cstdint>

#include "platform/text/day.h"

namespace lrd::text {

Day Today();
Time ClockTime();

// From now on Today()/ClockTime() return this moment (on every thread).
void SetTestClock(Day day, Time time);
// Moves the test clock on; passing midnight moves into the next day.
void AdvanceTestClock(int64_t hundredths);
void UseSystemClock();

}  // namespace lrd::text
