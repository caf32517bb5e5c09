// The address report must cost the same per page with 10,000 addresses as with 1,000
// (its cost is linear in pages), its memory must not grow with the pages (they go to
// disk), and the viewer must show its first page as fast for 910 pages as for 10.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "address/address_reports.h"
#include "bench/core/report/report_run.h"
#include "bench/goals/goals.h"
#include "core/report/report_viewer.h"
#include "core/store/address_files.h"
#include "platform/report/page_folder.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

namespace {

using namespace lrd;

void BookOf(int rows) {
  bench::UseReportStore(rows, db::Adressen, [rows] {
    for (int i = 1; i <= rows; ++i) {
      store::Clear(db::Adressen);
      ADR.AdressNr = i;
      ADR.Name = "Name" + std::to_string(i);
      ADR.Vorname = "Eva";
      ADR.Strasse = "Lindenweg " + std::to_string(i % 100);
      ADR.PLZ = "70173";
      ADR.Ort = "Stuttgart";
      ADR.Tel = "0711 " + std::to_string(i);
      if (!store::Add(db::Adressen)) std::abort();
    }
  });
}

// Runs the report to its viewer and leaves it; the time per page is the measure, the
// resident memory it adds (pages all made, viewer open) is reported beside it.
void BM_AddressReportPerPage(benchmark::State& state) {
  BookOf(static_cast<int>(state.range(0)));
  bench::ReportPerPage(state, ADRESSREPORT, 1, "Vorschau  Adress.Report");
}
BENCHMARK(BM_AddressReportPerPage)->Arg(1000)->Arg(10000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

// The viewer over a queue of pages as the address report makes them, to its first page.
void BM_ViewerFirstPage(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  report::PageFolder folder;
  if (!folder.Create()) std::abort();
  std::vector<std::string> made;
  report::Page page;
  for (int i = 0; i < 200; ++i) page.items.push_back({.x = i, .y = i, .width = 1396, .height = 167, .text = "Stuttgart"});
  page.items.push_back({.x = 5250, .y = 9000, .text = "Page xxxxx of xxxxx"});
  for (int i = 1; i <= pages; ++i) made.push_back(folder.Write(i, page));
  std::vector<std::string> queue;
  for (auto _ : state) {
    // Only the viewer is timed: the queue is the report's, handed over without a copy.
    state.PauseTiming();
    queue = made;
    auto driver = std::make_unique<testing::Driver>();
    state.ResumeTiming();
    driver->Start([&queue] { QOR_REPORTVIEWER(queue, 0, "Vorschau"); }, "viewer");
    if (driver->Text("?Position") != "Page 1 of " + std::to_string(pages)) state.SkipWithError("no first page");
    state.PauseTiming();
    driver->Press("?Exit");
    driver.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ViewerFirstPage)->Arg(10)->Arg(910)->Unit(benchmark::kMillisecond);

const bench::Goals goals({
    bench::Ratio("address report, time per page, 10k vs 1k addresses", "BM_AddressReportPerPage/10000/iterations:3/manual_time",
                 "BM_AddressReportPerPage/1000/iterations:3/manual_time", 1.2),
    bench::Ratio("report viewer, first page, 910 vs 10 pages", "BM_ViewerFirstPage/910", "BM_ViewerFirstPage/10",
                 1.2),
});

}  // namespace
