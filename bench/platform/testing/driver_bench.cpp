// A driver script of 1000 steps on the sample window, start to close.
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/testing/sample_window.h"
#include "platform/testing/script.h"

namespace {

// One start, 499 passes of two steps and one close make 1000. The passes type 0 to 498 and
// alternate between row 1 and row 2.
std::string ThousandSteps() {
  std::string script = "start SampleWindow\n";
  for (int i = 0; i < 998 / 2; ++i) {
    script += "type ?Number " + std::to_string(i) + "\n";
    script += "row ?List " + std::to_string(1 + i % 2) + "\n";
  }
  return script + "close\n";
}

void BM_ThousandStepScript(benchmark::State& state) {
  lrd::testing::RegisterSampleWindow();
  const std::string script = ThousandSteps();
  for (auto _ : state) {
    // Each pass needs new streams: an input stream read to its end would give no more steps.
    std::istringstream in(script);
    std::ostringstream out, err;
    if (lrd::testing::RunScript(in, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
}
BENCHMARK(BM_ThousandStepScript)->Unit(benchmark::kMillisecond);

}  // namespace
