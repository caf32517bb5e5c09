#pragma once
// The alarm check the frame's timer starts on every tick, on a thread of its own. Every
// not-done appointment of today whose alarm minute has come since the minute checked
// last rings once, each in an alarm window on a thread of its own: several of one minute
// all ring, a tick that could not run is caught up by the next one of the same day, and
// two ticks of one minute never ring an appointment twice.

#include <string>
#include <vector>

#include "platform/text/day.h"

namespace lrd {

void CheckTerminAlarm();

// What one check reads, through the thread's open Termine: the appointments that are
// due at this moment and have not rung yet, by position. They count as rung from now on.
std::vector<std::string> TakeDueAlarms(text::Day today, text::Time now);

// Forgets every alarm rung and the minute checked last (a new run of the program).
void ResetAlarmRecord();

}  // namespace lrd
