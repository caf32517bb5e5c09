#pragma once
// The values a browse hands to the report it starts; plain globals shared by all
// threads (only touched under the global lock).
#include <cstdint>
#include <string_view>

namespace lrd {

// The sort tab of the browse that last changed its tab or started a report.
extern std::int32_t ReportTab;
// The month (1..12) of the cash book that last started its monthly statement.
extern std::uint8_t ReportCashMonth;

// The appointment window's period: its day, week number, month and year, and the year
// the week is counted in (the previous year for the last week reaching into January).
extern std::int32_t ReportDate;
extern std::uint8_t ReportWeek;
extern std::uint8_t ReportMonth;
extern std::int32_t ReportYear;
extern std::int32_t ReportWeekYear;

// Starts a registered report on a new thread with the hand-over values as they are now:
// the new thread puts them back before the report reads them, so whatever the starter
// changes meanwhile does not reach the report. 0 when the report is not registered or
// the start was refused.
int StartReportWithHandover(std::string_view procedure, int stackBytes);

}  // namespace lrd
