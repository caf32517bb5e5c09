#pragma once
// The calendar's own window: an embedded month calendar whose selected date the
// appointment and event tabs show by day, week, month or year, the tasks, and the
// calendar settings. Started by the frame on a thread of its own.

namespace lrd {

void Termine();

}  // namespace lrd
