// The address report must cost the same per page with 10,000 addresses as with 1,000
// (its cost is linear in pages), its memory must not grow with the pages (they go to
// disk), and the viewer must show its first page as fast for 910 pages as for 10.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "address/address_reports.h"
#include "bench/goals/goals.h"
#include "core/report/report_handover.h"
#include "core/report/report_viewer.h"
#include "core/store/address_files.h"
#include "platform/report/page_folder.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

namespace {

using namespace lrd;
using Clock = std::chrono::steady_clock;

constexpr int kAddressesPerPage = 11;

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s\n", what, store::ErrorCode(), store::Error().c_str());
  std::abort();
}

// One address book per size in a temporary folder, made once; the folder becomes current.
void BookOf(int rows) {
  static std::map<int, std::filesystem::path> books;
  auto [it, fresh] = books.try_emplace(rows);
  if (fresh) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-report-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    it->second = tmpl;
    std::filesystem::current_path(it->second);
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    setenv("LRD_INI_DIR", it->second.c_str(), 1);
    if (!store::Create(db::Adressen) || !store::Open(db::Adressen)) Die("open");
    if (!store::Logout(600, {&db::Adressen})) Die("logout");
    for (int i = 1; i <= rows; ++i) {
      store::Clear(db::Adressen);
      ADR.AdressNr = i;
      ADR.Name = "Name" + std::to_string(i);
      ADR.Vorname = "Eva";
      ADR.Strasse = "Lindenweg " + std::to_string(i % 100);
      ADR.PLZ = "70173";
      ADR.Ort = "Stuttgart";
      ADR.Tel = "0711 " + std::to_string(i);
      if (!store::Add(db::Adressen)) Die("add");
    }
    if (!store::Commit() || !store::Close(db::Adressen)) Die("commit");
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

// Runs the report to its viewer and leaves it; the time per page is the measure. The
// resident memory it adds (pages all made, viewer open) is reported beside it.
void BM_AddressReportPerPage(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int pages = (rows + kAddressesPerPage - 1) / kAddressesPerPage;
  BookOf(rows);
  long growth = 0;
  for (auto _ : state) {
    testing::Driver driver;
    const long before = ResidentKiB();
    const auto start = Clock::now();
    ReportTab = 1;
    driver.Start(ADRESSREPORT, "report");
    while (driver.Title() != "Vorschau  Adress.Report") driver.Pass(1);
    const auto made = Clock::now();
    growth = std::max(growth, ResidentKiB() - before);
    driver.Press("?Exit");
    state.SetIterationTime(std::chrono::duration<double>(made - start).count() / pages);
  }
  state.counters["pages"] = pages;
  state.counters["resident_growth_KiB"] = static_cast<double>(growth);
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
  for (auto _ : state) {
    std::vector<std::string> queue = made;
    testing::Driver driver;
    driver.Start([&queue] { QOR_REPORTVIEWER(queue, 0, "Vorschau"); }, "viewer");
    if (driver.Text("?Position") != "Page 1 of " + std::to_string(pages)) state.SkipWithError("no first page");
    state.PauseTiming();
    driver.Press("?Exit");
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
