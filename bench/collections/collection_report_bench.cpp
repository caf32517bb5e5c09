// A collection list report must cost the same per page with 1,000,000 items as with
// 100,000, from its start on the browse's default tab to its viewer's first page (its
// reads go through an index, so no batch scans and sorts the table), and its memory must
// not grow with the pages (they go to disk as they are made; a page's name and the
// viewer's few bytes of its state are all it keeps of it). The music report is the
// widest: three lines an item; its store holds makers from a few hundred names in a
// dozen big categories.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/collections/collection_stores.h"
#include "bench/core/report/report_run.h"
#include "bench/goals/goals.h"
#include "collections/engine/collection_report.h"
#include "collections/music/music.h"

namespace {

using namespace lrd;

constexpr int kSmall = 100000;
constexpr int kLarge = 1000000;

// Runs the report in the order of the default tab to its viewer; the time per page is
// the measure, the resident memory it adds is reported beside it.
void BM_MusicReportPerPage(benchmark::State& state) {
  const std::filesystem::path folder =
      bench::CollectionFolder("Musik", static_cast<int>(state.range(0)), bench::Names::Realistic);
  std::filesystem::current_path(folder);
  setenv("LRD_INI_DIR", (folder / "ini").c_str(), 1);
  bench::ReportPerPage(
      state, [] { collections::RunCollectionReport(MusicCollection()); }, MusicCollection().browse.defaultTab,
      "Vorschau CD-MC-LP Report");
}
// A report of a million items takes long: two runs of each size are enough to compare.
BENCHMARK(BM_MusicReportPerPage)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMicrosecond);

const std::string kRun = "/iterations:1/repeats:2/manual_time";
const bench::Goals goals({
    bench::Ratio("music list report, default tab, time per page, 1M vs 100k items",
                 "BM_MusicReportPerPage/" + std::to_string(kLarge) + kRun,
                 "BM_MusicReportPerPage/" + std::to_string(kSmall) + kRun, 1.3),
    bench::CounterRatio("music list report, heap beyond the page list, 1M vs 100k items", "heap_beyond_page_list_KiB",
                        "BM_MusicReportPerPage/" + std::to_string(kLarge) + kRun,
                        "BM_MusicReportPerPage/" + std::to_string(kSmall) + kRun, 1.2),
    // Shows whether SQLite's page cache is part of what grows.
    bench::CounterNote("SQLite's own heap in the music list report, 1M vs 100k items", "sqlite_heap_KiB",
                       "BM_MusicReportPerPage/" + std::to_string(kLarge) + kRun,
                       "BM_MusicReportPerPage/" + std::to_string(kSmall) + kRun),
});

}  // namespace
