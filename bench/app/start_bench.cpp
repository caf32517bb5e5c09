// Process start to the first painted main window, for the program and for a minimal
// Qt program with a menu bar, a toolbar and a label (goal: the program within 1.2 times
// the minimal one). Both run on Qt's offscreen platform in a fresh data folder.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/goals/goals.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

void StartUntilPainted(benchmark::State& state, const char* program) {
  const fs::path origin = fs::current_path();
  const fs::path data = fs::temp_directory_path() / ("larido-bench-" + std::to_string(getpid()));
  fs::create_directories(data / "ini");
  fs::copy_file(fs::path(LARIDO_GENERATED_DATA) / "DATETIME", data / "DATETIME", fs::copy_options::overwrite_existing);
  fs::current_path(data);
  setenv("LRD_INI_DIR", (data / "ini").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not end at its first paint");
      break;
    }
  }
  fs::current_path(origin);
  fs::remove_all(data);
}

void BM_StartLaridoToFirstPaint(benchmark::State& state) { StartUntilPainted(state, START_LARIDO); }
void BM_StartMinimalQtToFirstPaint(benchmark::State& state) { StartUntilPainted(state, START_MINIMAL_QT); }

// Many short repetitions, so that with random interleaving both programs meet the
// machine's changing load alike (a repetition of twenty starts lasts about a second).
BENCHMARK(BM_StartMinimalQtToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(12);
BENCHMARK(BM_StartLaridoToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(12);

const lrd::bench::Goals goals({lrd::bench::Ratio("start-up to the frame vs a minimal Qt window",
                                                 "BM_StartLaridoToFirstPaint/iterations:5/repeats:12",
                                                 "BM_StartMinimalQtToFirstPaint/iterations:5/repeats:12", 1.2)});

}  // namespace
