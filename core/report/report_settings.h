#pragma once
// What tells one report procedure apart from another: the table it reads and how it
// selects, its batch and progress measure, its texts, its page layout and the steps
// a report adds. Every printed list is one of these tables run by RunReport.
#include <functional>
#include <string>
#include <vector>

#include "platform/report/definition.h"
#include "platform/store/declaration.h"
#include "platform/store/view.h"

namespace lrd {

enum class ProgressMeasure {
  Bytes,      // bytes read against the table's size
  Records,    // records read against the number of records
  FixedBase,  // records read against `fixedBase`
};

struct ReportSettings {
  std::string procedure;                        // "ADRESSREPORT"
  const store::Declaration* file = nullptr;     // the table read
  std::string fileLabel;                        // named by message 35: "Adressen"
  std::vector<const store::Declaration*> files; // opened through the use counters, in order
  std::vector<const store::Declaration*> scanned;  // sent "QUICKSCAN=on" for the run
  int batchSize = 1000;                         // records per timer event
  ProgressMeasure progress = ProgressMeasure::Bytes;
  int fixedBase = 0;
  std::string messageLine;                      // the progress window's second line
  std::string viewerTitle;                      // "Vorschau  Adress.Report"
  // Built on the report's thread, so bound controls see that thread's buffers.
  std::function<report::ReportDef()> definition;
  // Before the progress window opens; false ends the run silently.
  std::function<bool()> prepare;
  // The order or filter of the view, just before it opens.
  std::function<void(store::View&)> select;
  // Further passes: at the end of the view's records each sets the view again, and the
  // report reads on from that one's start (records listed before the rest of a key).
  std::vector<std::function<void(store::View&)>> thenSelect;
  // After the report is built, before pages are made (label geometry).
  std::function<void(report::ReportDef&)> adjust;
  // Before each detail band (texts built from the record).
  std::function<void()> beforeDetail;
};

// Runs a report: reads the table in batches under the progress window, lays one
// detail band per record and offers the pages in the report viewer, which decides
// whether they are printed. Leaves ResponseCode 1 after a complete run, 2 otherwise.
void RunReport(const ReportSettings& settings);

// The percent line for a whole percentage: "  7% Completed".
std::string PercentText(int percent);

}  // namespace lrd
