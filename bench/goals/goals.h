// Benchmark goals: ratios of measured times that a benchmark program states beside its
// benchmarks and checks after the run, so each run says whether its goals hold.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace lrd::bench {

// The goal holds when the product of the numerators' times over the product of the
// denominators' times stays at or below `limit`. Names are the benchmarks' run names,
// for example "BM_ListPageDown/1000000".
struct Goal {
  std::string what;
  std::vector<std::string> numerators;
  std::vector<std::string> denominators;
  double limit = 1.0;
  double scale = 1.0;  // the measured ratio is multiplied by it
  std::string counter;  // the benchmarks' counter compared instead of their times
  bool note = false;    // printed for comparison only: no limit holds or fails
  bool fastest = false; // compares the runs' fastest repetitions (see KeepFastest)
  bool cpu = false;     // compares the runs' CPU time (see OnCpu)
  // Where given, the limit is times this ratio of other runs where it is above 1 (see Growth).
  std::vector<std::string> limitNumerators;
  std::vector<std::string> limitDenominators;
};

// The goal compares the CPU time of its runs (where they keep their own time) instead
// of the time on the clock: for benchmarks that run on their own thread alone, as a list
// and its raw twin do, it is what an idle machine's clock gives, while on a loaded one
// the clock's time swings with what else runs.
Goal OnCpu(Goal g);

// Keeps each repetition's fastest run beside the median. A goal whose limit is a
// growth no larger than raw SQLite's compares the fastest runs: what the machine's
// load adds to a run is no cost of either side, and on a shared machine the median
// swings around the limit from run to run.
void KeepFastest(benchmark::internal::Benchmark* b);

// Registers goals at static initialisation, beside the BENCHMARK registrations.
struct Goals {
  explicit Goals(std::vector<Goal> goals);
};

// a / b <= limit.
Goal Ratio(std::string what, std::string a, std::string b, double limit);

// Counter `counter` of a over that of b <= limit (for example memory added).
Goal CounterRatio(std::string what, std::string counter, std::string a, std::string b, double limit);

// a / b printed beside the goals for comparison (for example raw SQLite's own growth).
Goal Note(std::string what, std::string a, std::string b);

// Counter `counter` of a over that of b, printed for comparison.
Goal CounterNote(std::string what, std::string counter, std::string a, std::string b);

// a's growth from small to large against b's over the same sizes: at most `tolerance`
// times b's growth, or times 1 where b does not grow. The list engine may grow beyond
// what SQLite itself grows for the same rows (a walk at 1M reads a table page per row)
// only by the tolerance every size goal allows; with a tolerance of 1 it grows no more
// than SQLite does. It compares the fastest repetitions where the benchmarks keep them,
// by their CPU time.
Goal Growth(std::string what, const std::string& a, const std::string& b, const std::string& small,
            const std::string& large, double tolerance);

// The cost per item of a run over `large` items against one over `small` items, for
// benchmarks whose argument is the item count: name/large over name/small, per item.
Goal PerItem(std::string what, const std::string& name, long small, long large, double limit);

}  // namespace lrd::bench
