#pragma once
// The monthly cash statement: the bookings of the month the cash book hands over, by
// type and category, with exact sub-totals.
namespace lrd {

// Started by the cash book on a thread of its own; reads ReportCashMonth at its start.
void KASSENBUCHREPORT();

}  // namespace lrd
