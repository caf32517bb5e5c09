// A collection list report must cost the same per page with 100,000 items as with
// 10,000 (its cost is linear in pages), and its memory must not grow with the pages
// (they go to disk as they are made; a page's name is all it keeps of it). The music
// report is the widest: three lines an item.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/core/report/report_run.h"
#include "bench/goals/goals.h"
#include "collections/engine/collection_report.h"
#include "collections/music/music.h"
#include "core/store/music_files.h"
#include "platform/store/file.h"

namespace {

using namespace lrd;

void CollectionOf(int items) {
  bench::UseReportStore(items, db::Titel, [items] {
    for (int i = 1; i <= items; ++i) {
      store::Clear(db::Titel);
      MTIT.AlbumNr = i;
      MTIT.Name = "Interpret " + std::to_string(i % 997);
      MTIT.Titel = "Album " + std::to_string(i);
      MTIT.Kategorie = i % 2 ? "Jazz" : "Rock";
      MTIT.Label = "Label";
      MTIT.Preis.Assign(text::Decimal(i % 5000));
      if (!store::Add(db::Titel)) std::abort();
    }
  });
}

// Runs the report in the order of the category tab to its viewer; the time per page is
// the measure, the resident memory it adds is reported beside it.
void BM_MusicReportPerPage(benchmark::State& state) {
  CollectionOf(static_cast<int>(state.range(0)));
  bench::ReportPerPage(
      state, [] { collections::RunCollectionReport(MusicCollection()); }, 2, "Vorschau CD-MC-LP Report");
}
BENCHMARK(BM_MusicReportPerPage)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMicrosecond);

const bench::Goals goals({
    bench::Ratio("music list report, time per page, 100k vs 10k items",
                 "BM_MusicReportPerPage/100000/iterations:2/manual_time",
                 "BM_MusicReportPerPage/10000/iterations:2/manual_time", 1.2),
    bench::CounterRatio("music list report, heap beyond page names, 100k vs 10k items", "heap_beyond_page_names_KiB",
                        "BM_MusicReportPerPage/100000/iterations:2/manual_time",
                        "BM_MusicReportPerPage/10000/iterations:2/manual_time", 1.2),
});

}  // namespace
