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
        if (run.aggregate_name == "median") medians[name] = seconds;
      } else {
        singles[name] = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  bool Seconds(const std::string& name, double* out) const {
    if (auto it = medians.find(name); it != medians.end()) return *out = it->second, true;
    if (auto it = singles.find(name); it != singles.end()) return *out = it->second, true;
    return false;
  }

 private:
  std::map<std::string, double> medians, singles;
};

bool Product(const Collector& c, const std::vector<std::string>& names, double* out, std::string* missing) {
  *out = 1;
  for (const auto& name : names) {
    double s = 0;
    if (!c.Seconds(name, &s) || s <= 0) return *missing = name, false;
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
    if (!lrd::bench::Product(collector, g.numerators, &num, &missing) ||
        !lrd::bench::Product(collector, g.denominators, &den, &missing)) {
      std::printf("GOAL %-60s not measured (%s)\n", g.what.c_str(), missing.c_str());
      continue;
    }
    const double ratio = num / den * g.scale;
    const bool holds = ratio <= g.limit;
    std::printf("GOAL %-60s %6.2f <= %4.2f  %s\n", g.what.c_str(), ratio, g.limit, holds ? "holds" : "FAILS");
  }
  return 0;
}
