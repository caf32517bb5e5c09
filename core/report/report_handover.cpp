/*
 * Holds the values that a report picks up from its starter, and starts reports with a private copy
 * of them, taken at the moment of the start.
 */
#include "core/report/report_handover.h"

#include <string>

#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"

namespace lrd {

std::int32_t ReportTab = 0;
std::uint8_t ReportCashMonth = 0;
std::int32_t ReportDate = 0;
std::uint8_t ReportWeek = 0;
std::uint8_t ReportMonth = 0;
std::int32_t ReportYear = 0;
std::int32_t ReportWeekYear = 0;

namespace {

// The default initialisers read the globals, so creating one takes the snapshot; a new hand-over
// value needs a field here and a line in PutBack.
struct Handover {
  std::int32_t tab = ReportTab;
  std::uint8_t cashMonth = ReportCashMonth;
  std::int32_t date = ReportDate;
  std::uint8_t week = ReportWeek;
  std::uint8_t month = ReportMonth;
  std::int32_t year = ReportYear;
  std::int32_t weekYear = ReportWeekYear;

  void PutBack() const {
    ReportTab = tab;
    ReportCashMonth = cashMonth;
    ReportDate = date;
    ReportWeek = week;
    ReportMonth = month;
    ReportYear = year;
    ReportWeekYear = weekYear;
  }
};

}  // namespace

int StartReportWithHandover(std::string_view procedure, int stackBytes) {
  runtime::Procedure report = runtime::FindProcedure(procedure);
  if (!report) return 0;
  const Handover values;
  // The lambda owns both the copy and the procedure, since this function may return before the
  // thread runs.
  return runtime::Start(
      [values, report = std::move(report)] {
        values.PutBack();
        report();
      },
      stackBytes, std::string(procedure));
}

}  // namespace lrd
