/*
 * Runs the program's benchmarks, keeps their measurements by run name and then prints a verdict or
 * a comparison for each registered goal. Goals enter a shared list during static initialisation,
 * before main starts. While the benchmarks run, the collector stores times and counters;
 * afterwards main forms each goal's ratio from products of those values. A goal whose runs were
 * filtered out or failed is reported as not measured.
 */
#include "bench/goals/goals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace lrd::bench {

namespace {

constexpr const char* kFastest = "fastest";
constexpr const char* kCpu = "\ncpu";  // kept among the counters, apart from their names

// A local static is built at its first use, so goals in other source files can register whatever
// order the static initialisers run in.
std::vector<Goal>& Registered() {
  static std::vector<Goal> goals;
  return goals;
}

// Keeps the seconds per iteration of every run and its counters: the median and the
// fastest of repetitions where the run was repeated, else its one measurement.
class Collector : public benchmark::ConsoleReporter {
  using Values = std::pair<std::map<std::string, double>, std::map<std::string, double>>;  // times, counters

 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A run skipped with an error leaves no value, so a goal that needs it prints as not
      // measured.
      if (run.error_occurred) continue;
      // Adjusted times come in the benchmark's own unit; dividing by the multiplier gives seconds,
      // so 5 ms becomes 0.005 and runs in different units compare.
      const double multiplier = benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string name = run.run_name.str();
      // Other aggregates, such as mean and deviation, are dropped. Repetitions share one name in
      // singles, where the last one overwrites the earlier ones.
      Values* into = run.run_type != Run::RT_Aggregate   ? &singles
                     : run.aggregate_name == "median"    ? &medians
                     : run.aggregate_name == kFastest    ? &fastest
                                                         : nullptr;
      if (!into) continue;
      into->first[name] = run.GetAdjustedRealTime() / multiplier;
      // A run timed by hand or on the clock on purpose keeps no CPU time of its own.
      if (run.run_name.time_type.empty()) into->second[name + "\n" + kCpu] = run.GetAdjustedCPUTime() / multiplier;
      for (const auto& [counter, value] : run.counters) into->second[name + "\n" + counter] = value;
    }
    // The base class still prints the usual console table.
    ConsoleReporter::ReportRuns(runs);
  }

  // The run's seconds (its CPU time where asked for and kept), or its counter where one
  // is named: of its fastest repetition where asked for and kept, else their median,
  // else its one measurement.
  bool Value(const std::string& name, const Goal& g, double* out) const {
    const auto find = [&](const Values& v) {
      const auto at = [&](const std::map<std::string, double>& m, const std::string& key) {
        auto it = m.find(key);
        return it != m.end() ? (*out = it->second, true) : false;
      };
      if (!g.counter.empty()) return at(v.second, name + "\n" + g.counter);
      // Without a kept CPU time the same set's clock time answers, before any other set is tried.
      return (g.cpu && at(v.second, name + "\n" + kCpu)) || at(v.first, name);
    };
    return (g.fastest && find(fastest)) || find(medians) || find(singles);
  }

 private:
  Values medians, fastest, singles;
};

bool Product(const Collector& c, const std::vector<std::string>& names, const Goal& g, double* out,
             std::string* missing) {
  *out = 1;
  for (const auto& name : names) {
    double s = 0;
    // Zero counts as missing too, which keeps a zero denominator out of main's division.
    if (!c.Value(name, g, &s) || s <= 0) return *missing = name, false;
    *out *= s;
  }
  return true;
}

}  // namespace

Goals::Goals(std::vector<Goal> goals) {
  for (auto& g : goals) Registered().push_back(std::move(g));
}

void KeepFastest(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics(kFastest, [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

Goal OnCpu(Goal g) {
  g.cpu = true;
  return g;
}

Goal Ratio(std::string what, std::string a, std::string b, double limit) {
  return {std::move(what), {std::move(a)}, {std::move(b)}, limit};
}

Goal Note(std::string what, std::string a, std::string b) {
  Goal g = Ratio(std::move(what), std::move(a), std::move(b), 0);
  g.note = true;
  return g;
}

Goal CounterNote(std::string what, std::string counter, std::string a, std::string b) {
  Goal g = Note(std::move(what), std::move(a), std::move(b));
  g.counter = std::move(counter);
  return g;
}

Goal CounterRatio(std::string what, std::string counter, std::string a, std::string b, double limit) {
  Goal g = Ratio(std::move(what), std::move(a), std::move(b), limit);
  g.counter = std::move(counter);
  return g;
}

Goal PerItem(std::string what, const std::string& name, long small, long large, double limit) {
  Goal g{std::move(what), {name + "/" + std::to_string(large)}, {name + "/" + std::to_string(small)}, limit};
  // For 1,000 and 100,000 items the scale is 0.01: 110 ms against 1 ms gives 110 * 0.01 = 1.1 per
  // item.
  g.scale = static_cast<double>(small) / static_cast<double>(large);
  return g;
}

Goal Growth(std::string what, const std::string& a, const std::string& b, const std::string& small,
            const std::string& large, double tolerance) {
  Goal g{std::move(what), {a + "/" + large}, {a + "/" + small}, tolerance};
  // b's growth goes into the limit, not the ratio, so main can keep it from falling below 1.
  g.limitNumerators = {b + "/" + large};
  g.limitDenominators = {b + "/" + small};
  g.fastest = true;
  return OnCpu(std::move(g));
}

}  // namespace lrd::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  lrd::bench::Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  for (const auto& g : lrd::bench::Registered()) {
    double num = 0, den = 0;
    std::string missing;
    if (!lrd::bench::Product(collector, g.numerators, g, &num, &missing) ||
        !lrd::bench::Product(collector, g.denominators, g, &den, &missing)) {
      std::printf("%s %-60s not measured (%s)\n", g.note ? "NOTE" : "GOAL", g.what.c_str(), missing.c_str());
      continue;
    }
    // Taken before the limit's runs are read, as those reuse num and den.
    const double ratio = num / den * g.scale;
    if (g.note) {
      std::printf("NOTE %-60s %6.2f  (for comparison)\n", g.what.c_str(), ratio);
      continue;
    }
    double limit = g.limit;
    if (!g.limitNumerators.empty()) {
      if (!lrd::bench::Product(collector, g.limitNumerators, g, &num, &missing) ||
          !lrd::bench::Product(collector, g.limitDenominators, g, &den, &missing)) {
        std::printf("GOAL %-60s not measured (%s)\n", g.what.c_str(), missing.c_str());
        continue;
      }
      // With a tolerance of 1.2, a reference growth of 1.3 allows 1.56, while one of 0.9 still
      // allows 1.2.
      limit *= std::max(1.0, num / den);
    }
    const bool holds = ratio <= limit;
    std::printf("GOAL %-60s %6.2f <= %4.2f  %s\n", g.what.c_str(), ratio, limit, holds ? "holds" : "FAILS");
  }
  // A failed goal shows only in its printed line; the exit status stays 0.
  return 0;
}
