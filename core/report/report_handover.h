#pragma once
// The values a browse hands to the report it starts: plain globals shared by all
// threads (only touched under the global lock). A report started through StartReport
// reads them as they were at its start, whatever a browse writes later.
#include <cstdint>
#include <string_view>

namespace lrd {

// The sort tab of the browse that last changed its tab or started a report.
extern std::int32_t ReportTab;

struct ReportHandover {
  std::int32_t tab = 0;
};

// Starts the registered report procedure on a new thread with a snapshot of the
// hand-over globals; false when no procedure has that name.
bool StartReport(std::string_view procedure, int stackBytes);

// The snapshot the calling thread was started with (the globals as they are now on a
// thread that was not started by StartReport).
ReportHandover StartedHandover();

}  // namespace lrd
