// A collection list report must cost the same per page with 100,000 items as with
// 10,000 (its cost is linear in pages), and its memory must not grow with the pages
// (they go to disk as they are made). The music report is the widest: three lines an item.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/goals/goals.h"
#include "collections/engine/collection_report.h"
#include "collections/music/music.h"
#include "core/report/report_handover.h"
#include "core/store/music_files.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

namespace {

using namespace lrd;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s\n", what, store::ErrorCode(), store::Error().c_str());
  std::abort();
}

// One music collection per size in a temporary folder, made once; the folder becomes current.
void CollectionOf(int items) {
  static std::map<int, std::filesystem::path> made;
  auto [it, fresh] = made.try_emplace(items);
  if (fresh) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-music-report-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    it->second = tmpl;
    std::filesystem::current_path(it->second);
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    setenv("LRD_INI_DIR", it->second.c_str(), 1);
    if (!store::Create(db::Titel) || !store::Open(db::Titel)) Die("open");
    if (!store::Logout(600, {&db::Titel})) Die("logout");
    for (int i = 1; i <= items; ++i) {
      store::Clear(db::Titel);
      MTIT.AlbumNr = i;
      MTIT.Name = "Interpret " + std::to_string(i % 997);
      MTIT.Titel = "Album " + std::to_string(i);
      MTIT.Kategorie = i % 2 ? "Jazz" : "Rock";
      MTIT.Label = "Label";
      MTIT.Preis.Assign(text::Decimal(i % 5000));
      if (!store::Add(db::Titel)) Die("add");
    }
    if (!store::Commit() || !store::Close(db::Titel)) Die("commit");
  }
  std::filesystem::current_path(it->second);
  setenv("LRD_INI_DIR", it->second.c_str(), 1);
}

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs the report in the order of the category tab to its viewer; the time per page is
// the measure, the resident memory it adds is reported beside it.
void BM_MusicReportPerPage(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  CollectionOf(items);
  long growth = 0;
  int pages = 0;
  for (auto _ : state) {
    testing::Driver driver;
    const long before = ResidentKiB();
    const auto start = Clock::now();
    ReportTab = 2;
    driver.Start([] { collections::RunCollectionReport(MusicCollection()); }, "report");
    while (driver.Title() != "Vorschau CD-MC-LP Report") driver.Pass(1);
    const auto done = Clock::now();
    growth = std::max(growth, ResidentKiB() - before);
    const std::string position = driver.Text("?Position");  // "Page 1 of N"
    pages = std::stoi(position.substr(position.rfind(' ') + 1));
    driver.Press("?Exit");
    state.SetIterationTime(std::chrono::duration<double>(done - start).count() / pages);
  }
  state.counters["pages"] = pages;
  state.counters["resident_growth_KiB"] = static_cast<double>(growth);
}
BENCHMARK(BM_MusicReportPerPage)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMicrosecond);

const bench::Goals goals({
    bench::Ratio("music list report, time per page, 100k vs 10k items",
                 "BM_MusicReportPerPage/100000/iterations:2/manual_time",
                 "BM_MusicReportPerPage/10000/iterations:2/manual_time", 1.2),
});

}  // namespace
