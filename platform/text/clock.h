// Today's date and the time of day, from the system clock or from a test clock.
// The test clock lets tests fix "now" (alarms, colours, the year filter).
#pragma once

#include <cstdint>

#include "platform/text/day.h"

namespace lrd::text {

Day Today();
Time ClockTime();

// Today's date and the time of day from one reading of the clock: two readings apart
// may lie on both sides of midnight.
struct Moment {
  Day day;
  Time time;
};
Moment Now();

// From now on Today()/ClockTime() return this moment (on every thread). With a step, the
// clock moves on by that many hundredths after every reading, as a real clock moves on
// between two readings.
void SetTestClock(Day day, Time time, int64_t stepPerReading = 0);
// Moves the test clock on; passing midnight moves into the next day.
void AdvanceTestClock(int64_t hundredths);
void UseSystemClock();

}  // namespace lrd::text
