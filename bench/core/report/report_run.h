#pragma once
// What the report benchmarks share: a store per size in a temporary folder (made once,
// removed at the end), and a report run from its start to its preview, timed per page
// with the memory it adds.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/store/declaration.h"

namespace lrd::bench {

// Makes the folder of that size current, as the program's data folder; the first time
// `file`'s table is made there and `fill` adds the rows in one transaction.
void UseReportStore(int rows, const store::Declaration& file, const std::function<void()>& fill);

// Runs `procedure` with the browse tab `tab` handed over until the preview titled
// `viewerTitle` shows, once per iteration. The time is per page; the counters give the
// pages, the resident memory added, the heap it holds beyond the preview's list of pages
// (a page's name and the viewer's few bytes of its state are all a report keeps of it in
// memory: its pages are on disk), and the heap SQLite holds.
void ReportPerPage(benchmark::State& state, const std::function<void()>& procedure, int tab,
                   const std::string& viewerTitle);

}  // namespace lrd::bench
