#include "bench/core/report/report_run.h"

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/report/report_handover.h"
#include "platform/report/page_view.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

namespace lrd::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Aborting skips static destructors, so folders already made stay on disk.
[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s\n", what, store::ErrorCode(), store::Error().c_str());
  std::abort();
}

// The folders made, removed when the program ends.
struct Folders {
  std::map<int, std::filesystem::path> bySize;
  ~Folders() {
    std::error_code ignored;
    for (const auto& [size, path] : bySize) std::filesystem::remove_all(path, ignored);
  }
};

// Bytes the program holds on the heap, SQLite's cache included.
long HeapBytes() {
  // Large blocks are mapped outside the arenas and counted apart, hence the sum.
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>(m.uordblks + m.hblkhd);
}

// What the preview's list of `pages` pages holds on the heap: their names as long as
// `name`, grown name by name as the report writes its pages, and the viewer's state of
// each page kept beside them (its mark, its first number, whether it is stamped).
long PageListBytes(int pages, const std::string& name) {
  const long before = HeapBytes();
  std::vector<std::string> names;
  for (int i = 0; i < pages; ++i) names.push_back(name);
  const std::vector<std::uint8_t> marks(names.size()), stamped(names.size());
  std::vector<int> numbers;
  for (int i = 1; i <= pages; ++i) numbers.push_back(i);
  return HeapBytes() - before;
}

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

void UseReportStore(int rows, const store::Declaration& file, const std::function<void()>& fill) {
  static Folders folders;
  // The row count alone is the key: a later call with the same count ignores `file` and `fill` and
  // just switches folders.
  auto [it, fresh] = folders.bySize.try_emplace(rows);
  if (fresh) {
    std::string folder = (std::filesystem::temp_directory_path() / "larido-bench-report-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    it->second = folder;
  }
  std::filesystem::current_path(it->second);
  setenv("LRD_INI_DIR", it->second.c_str(), 1);
  if (!fresh) return;
  // The relative target lands in the new folder because the working directory was changed above.
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  if (!store::Create(file) || !store::Open(file)) Die("open");
  if (!store::Logout(600, {&file})) Die("logout");
  fill();
  if (!store::Commit() || !store::Close(file)) Die("commit");
}

void ReportPerPage(benchmark::State& state, const std::function<void()>& procedure, int tab,
                   const std::string& viewerTitle) {
  long resident = 0;
  long heap = 0;
  long sqliteHeap = 0;
  int pages = 0;
  std::string pageName;
  for (auto _ : state) {
    testing::Driver driver;
    // A report over a million records reads the whole table in one event before its
    // first page (its size, for the progress): the run waits for it, whatever the load.
    driver.timeout = std::chrono::minutes(5);
    const long residentBefore = ResidentKiB();
    const long heapBefore = HeapBytes();
    const long sqliteBefore = static_cast<long>(sqlite3_memory_used());
    const auto start = Clock::now();
    ReportTab = tab;
    driver.Start(procedure, "report");
    while (driver.Title() != viewerTitle) driver.Pass(1);
    const auto shown = Clock::now();
    resident = std::max(resident, ResidentKiB() - residentBefore);
    heap = std::max(heap, HeapBytes() - heapBefore);
    sqliteHeap = std::max(sqliteHeap, static_cast<long>(sqlite3_memory_used()) - sqliteBefore);
    const std::string position = driver.Text("?Position");  // "Page 1 of N"
    pages = std::stoi(position.substr(position.rfind(' ') + 1));
    if (const auto view = report::ParsePageViewName(driver.Text("?Thumb:1"))) pageName = view->path;
    driver.Press("?Exit");
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count() / pages);
  }
  state.counters["pages"] = pages;
  state.counters["resident_growth_KiB"] = static_cast<double>(resident);
  state.counters["heap_beyond_page_list_KiB"] = static_cast<double>(heap - PageListBytes(pages, pageName)) / 1024;
  // SQLite's own part: its page cache, capped, would grow with the store up to its cap.
  state.counters["sqlite_heap_KiB"] = static_cast<double>(sqliteHeap) / 1024;
}

}  // namespace lrd::bench
