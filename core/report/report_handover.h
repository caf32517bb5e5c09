#pragma once
// The values a browse hands to the report it starts; plain globals shared by all
// threads (only touched under the global lock).
#include <cstdint>

namespace lrd {

// The sort tab of the browse that last changed its tab or started a report.
extern std::int32_t ReportTab;
// The month (1..12) of the cash book that last started its monthly statement.
extern std::uint8_t ReportCashMonth;

}  // namespace lrd
