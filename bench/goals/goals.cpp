#include "bench/goals/goals.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace lrd::bench {

namespace {

std::vector<Goal>& Registered() {
  static std::vector<Goal> goals;
  return goals;
}

// Keeps the seconds per iteration of every run: the median of repetitions where the run
// was repeated, else its one measurement.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name != "median") continue;
        medians[name] = seconds;
        for (const auto& [counter, value] : run.counters) medianCounters[name + "\n" + counter] = value;
      } else {
        singles[name] = seconds;
        for (const auto& [counter, value] : run.counters) singleCounters[name + "\n" + counter] = value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The run's seconds, or its counter where one is named.
  bool Value(const std::string& name, const std::string& counter, double* out) const {
    const auto& median = counter.empty() ? medians : medianCounters;
    const auto& single = counter.empty() ? singles : singleCounters;
    const std::string key = counter.empty() ? name : name + "\n" + counter;
    if (auto it = median.find(key); it != median.end()) return *out = it->second, true;
    if (auto it = single.find(key); it != single.end()) return *out = it->second, true;
    return false;
  }

 private:
  std::map<std::string, double> medians, singles, medianCounters, singleCounters;
};

bool Product(const Collector& c, const std::vector<std::string>& names, const std::string& counter, double* out,
             std::string* missing) {
  *out = 1;
  for (const auto& name : names) {
    double s = 0;
    if (!c.Value(name, counter, &s) || s <= 0) return *missing = name, false;
    *out *= s;
  }
  return true;
}

}  // namespace

Goals::Goals(std::vector<Goal> goals) {
  for (auto& g : goals) Registered().push_back(std::move(g));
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
  g.scale = static_cast<double>(small) / static_cast<double>(large);
  return g;
}

Goal Growth(std::string what, const std::string& a, const std::string& b, const std::string& small,
            const std::string& large, double limit) {
  return {std::move(what), {a + "/" + large, b + "/" + small}, {a + "/" + small, b + "/" + large}, limit};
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
    if (!lrd::bench::Product(collector, g.numerators, g.counter, &num, &missing) ||
        !lrd::bench::Product(collector, g.denominators, g.counter, &den, &missing)) {
      std::printf("%s %-60s not measured (%s)\n", g.note ? "NOTE" : "GOAL", g.what.c_str(), missing.c_str());
      continue;
    }
    const double ratio = num / den * g.scale;
    if (g.note) {
      std::printf("NOTE %-60s %6.2f  (for comparison)\n", g.what.c_str(), ratio);
      continue;
    }
    const bool holds = ratio <= g.limit;
    std::printf("GOAL %-60s %6.2f <= %4.2f  %s\n", g.what.c_str(), ratio, g.limit, holds ? "holds" : "FAILS");
  }
  return 0;
}
