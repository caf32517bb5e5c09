// Every collection's browse must open and switch its sort tabs as fast with 1,000,000
// items as with 1,000, in the real program: a fresh process started, the browse opened
// from the frame's menu, until it stands idle with its first page painted and its price
// total shown, and then a click on each other sort tab until it stands idle again. A
// first open after an unclean exit (no stamp beside the store) must come as fast as a
// clean one. On the list as the browse holds it (the list engine alone, without the
// window's loop), a page down, a scroll step, a typed locate and a thumb drag are timed
// beside raw SQLite reading the same rows and columns by the same plans.
// The data: makers and labels from a few hundred names in a dozen big categories, and
// for the music also every name its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "bench/collections/collection_stores.h"
#include "bench/goals/goals.h"
#include "bench/platform/store/captured_steps.h"
#include "collections/books/books.h"
#include "collections/engine/collection_browse.h"
#include "collections/music/music.h"
#include "collections/software/software.h"
#include "collections/tools/tools.h"
#include "collections/video/video.h"
#include "core/browse/list_procedure.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"

extern char** environ;

namespace {

using namespace lrd;

constexpr int kSmall = 1000;
constexpr int kLarge = 1000000;
// Each painted-page iteration is a few whole processes of the program.
constexpr int kPaintedRuns = 3;

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s\n", what, store::ErrorCode(), store::Error().c_str());
  std::abort();
}

struct Table {
  const char* name;  // the browse procedure
  const collections::Collection& (*collection)();
  const char* menuEntry;
};

// One row per collection.
const Table kTables[] = {
    {"Musik", MusicCollection, "&Musik"},
    {"BrowseVideos", VideoCollection, "&Videos"},
    {"BrowseBuecher", BookCollection, "&Bücher"},
    {"Software", SoftwareCollection, "&Software"},
    {"Werkzeug", ToolsCollection, "&Werkzeuge / Maschinen"},
};

const char* NamesText(bench::Names names) { return names == bench::Names::Realistic ? "realistic" : "unique"; }

// The store's folder, current, with the window's placement kept inside it.
std::filesystem::path UseFolder(const Table& t, int rows, bench::Names names) {
  const std::filesystem::path folder = bench::CollectionFolder(t.name, rows, names);
  std::filesystem::current_path(folder);
  setenv("LRD_INI_DIR", (folder / "ini").c_str(), 1);
  return folder;
}

// The program's process to its first painted page and through its tab switches: the
// clock when the page stood shown, and the nanoseconds the switches took.
struct Painted {
  long long shown = 0;
  long long switching = 0;
};
bool RunPainted(const std::filesystem::path& folder, const Table& t, long long* spawned, Painted* out) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const std::string dir = folder.string();
  char* argv[] = {const_cast<char*>(PAINTED_PAGE), const_cast<char*>(dir.c_str()), const_cast<char*>(t.name),
                  const_cast<char*>(t.menuEntry), nullptr};
  *spawned = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  pid_t pid = 0;
  int status = 0;
  const bool started = posix_spawn(&pid, PAINTED_PAGE, &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  char text[128] = {};
  const ssize_t got = started ? read(pipeEnds[0], text, sizeof text - 1) : -1;
  close(pipeEnds[0]);
  if (!started || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || got <= 0)
    return false;
  return std::sscanf(text, "%lld %lld", &out->shown, &out->switching) == 2;
}

enum class Measure { FirstPage, TabSwitches, UncleanFirstPage };

// The stamp a clean close leaves beside the store: taken away before an unclean open,
// put back after it, so every other run opens the store as a clean exit left it.
class WithoutStamp {
 public:
  explicit WithoutStamp(const std::filesystem::path& folder) : stamp_(folder / "LD.db-checked") {
    std::ifstream in(stamp_);
    std::getline(in, text_);
    std::filesystem::remove(stamp_);
  }
  ~WithoutStamp() {
    std::filesystem::remove(folder() / "LD.db-suspect");
    std::ofstream(stamp_, std::ios::trunc) << text_ << "\n";
  }

 private:
  std::filesystem::path folder() const { return stamp_.parent_path(); }
  std::filesystem::path stamp_;
  std::string text_;
};

// Each iteration is the fastest of a few runs: the machine is shared, and what another
// program takes from a run is no cost of the browse.
constexpr int kRunsPerIteration = 3;

void PaintedBrowse(benchmark::State& state, const Table& t, bench::Names names, Measure measure) {
  const std::filesystem::path folder = UseFolder(t, static_cast<int>(state.range(0)), names);
  for (auto _ : state) {
    long long fastest = 0;
    for (int run = 0; run < kRunsPerIteration; ++run) {
      std::optional<WithoutStamp> unclean;
      if (measure == Measure::UncleanFirstPage) unclean.emplace(folder);
      long long spawned = 0;
      Painted painted;
      if (!RunPainted(folder, t, &spawned, &painted)) {
        state.SkipWithError("the program did not show the browse");
        return;
      }
      const long long ns = measure == Measure::TabSwitches ? painted.switching : painted.shown - spawned;
      if (run == 0 || ns < fastest) fastest = ns;
    }
    state.SetIterationTime(static_cast<double>(fastest) / 1e9);
  }
}

// The collection's list as its browse holds it, on this thread and without the window's
// loop or the driver: the list engine alone, as its twin is SQLite alone.
class Engine {
 public:
  explicit Engine(const collections::Collection& c) : c_(c) {
    for (const store::Declaration* f : c.browse.files)
      if (!store::Open(*f)) Die("open");
    // The moves stay on the default tab: the category tab's filter, whose names only a
    // running window procedure binds, is left out.
    ListSettings list = collections::BrowseListSettings(c, {});
    for (SortOrderSetting& order : list.orders) order.filter.reset();
    procedure_ = std::make_unique<ListProcedure>(
        WindowSettings{.procedure = c.browse.procedure, .window = collections::BrowseWindow(c), .files = c.browse.files},
        std::move(list));
    list_ = procedure_->Window().NumberOf("?Browse:1");
    procedure_->List().Attach();
    procedure_->RunRefresh();
  }
  ~Engine() {
    procedure_.reset();
    for (const store::Declaration* f : c_.browse.files) store::Close(*f);
  }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The moves of the i-th step as a person makes them on the open browse: a page down, a
  // scroll step, a typed letter (taken back), a thumb drag; each selection is handled as
  // the window handles it. Their state repeats every kMovePeriod steps.
  void Move(int i) {
    Event(ui::ev::PageDown);
    Event(ui::ev::ScrollDown);
    const char letter = static_cast<char>('A' + i % 26);
    Event(ui::ev::AlertKey, ui::KeyCodeOfChar(static_cast<char32_t>(letter)), std::string(1, letter));
    Event(ui::ev::AlertKey, ui::key::BackSpace);
    procedure_->Window()[list_].thumb = 2 + (i * 37) % 97;
    Event(ui::ev::ScrollDrag);
  }
  std::size_t PageRows() { return procedure_->List().Page().size(); }

 private:
  void Event(int code, int key = 0, std::string character = {}) {
    procedure_->List().Handle({code, list_, key, std::move(character)});
    procedure_->List().Handle({ui::ev::NewSelection, list_});
  }

  const collections::Collection& c_;
  std::unique_ptr<ListProcedure> procedure_;
  int list_ = 0;
};
constexpr int kMovePeriod = 26 * 97;

// The open list, driven by its events as a person moves through it.
void Moves(benchmark::State& state, const Table& t, bench::Names names) {
  UseFolder(t, static_cast<int>(state.range(0)), names);
  Engine engine(t.collection());
  int i = 0;
  for (auto _ : state) engine.Move(i++);
  state.counters["page_rows"] = static_cast<double>(engine.PageRows());
}

// The statements of each step of one period of moves on the browse, as its engine ran
// them: run once per table and size, on a window of its own.
const bench::CapturedSteps& StepsOf(const Table& t, int rows, bench::Names names) {
  static std::map<std::tuple<std::string, int, bench::Names>, bench::CapturedSteps> captured;
  auto [it, fresh] = captured.try_emplace({t.name, rows, names});
  if (!fresh) return it->second;
  Engine engine(t.collection());
  it->second = bench::CaptureSteps("LD.db", kMovePeriod, [&](int i) { engine.Move(i); });
  return it->second;
}

// The browse's own statements of each step read by hand on a connection of its own,
// every column of every row as text: the same rows by the plans SQLite chose for them.
void RawMoves(benchmark::State& state, const Table& t, bench::Names names) {
  const int rows = static_cast<int>(state.range(0));
  UseFolder(t, rows, names);
  bench::RawReplay replay("LD.db", StepsOf(t, rows, names));
  double read = 0;
  for (auto _ : state) read += static_cast<double>(replay.Step());
  state.counters["rows_per_step"] = read / static_cast<double>(state.iterations());
}

std::vector<bench::Goal> Register() {
  std::vector<bench::Goal> goals;
  const auto sizes = [](benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
    bench::KeepFastest(b);
  };
  const auto painted = [](benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(kPaintedRuns);
  };
  const std::string large = "/" + std::to_string(kLarge), small = "/" + std::to_string(kSmall);
  const std::string runs = "/iterations:" + std::to_string(kPaintedRuns) + "/manual_time";
  for (const Table& t : kTables)
    for (const bench::Names names : {bench::Names::Realistic, bench::Names::Unique}) {
      // Every name its own is the music's only: the other collections differ from it in
      // their tables, not in how their names repeat.
      if (names == bench::Names::Unique && t.collection != MusicCollection) continue;
      const std::string of = std::string(t.name) + "/" + NamesText(names);
      const std::string first = "BM_PaintedFirstPage/" + of, tabs = "BM_TabSwitches/" + of,
                        moves = "BM_Moves/" + of, raw = "BM_RawMoves/" + of;
      benchmark::RegisterBenchmark(first.c_str(), PaintedBrowse, t, names, Measure::FirstPage)->Apply(painted);
      benchmark::RegisterBenchmark(tabs.c_str(), PaintedBrowse, t, names, Measure::TabSwitches)->Apply(painted);
      benchmark::RegisterBenchmark(moves.c_str(), Moves, t, names)->Apply(sizes);
      benchmark::RegisterBenchmark(raw.c_str(), RawMoves, t, names)->Apply(sizes);
      const std::string what = std::string(t.name) + " browse (" + NamesText(names) + ")";
      goals.push_back(bench::Ratio(what + ", fresh program to first painted page and total, 1M vs 1k",
                                   first + large + runs, first + small + runs, 1.2));
      goals.push_back(bench::Ratio(what + ", every sort tab clicked until idle, 1M vs 1k", tabs + large + runs,
                                   tabs + small + runs, 1.2));
      for (const std::string& size : {small, large})
        goals.push_back(bench::OnCpu(bench::Ratio(
            what + ", page/scroll/locate/thumb vs raw SQLite, " + size.substr(1) + " items", moves + size, raw + size, 1.5)));
      goals.push_back(bench::Growth(what + " moves, 1M vs 1k, 1.2 x raw SQLite's growth", moves, raw,
                                    small.substr(1), large.substr(1), 1.2));
    }
  const Table& music = kTables[0];
  const std::string unclean = "BM_UncleanFirstPage/Musik/realistic", clean = "BM_PaintedFirstPage/Musik/realistic";
  benchmark::RegisterBenchmark(unclean.c_str(), PaintedBrowse, music, bench::Names::Realistic, Measure::UncleanFirstPage)
      ->UseManualTime()->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(kPaintedRuns);
  goals.push_back(bench::Ratio("Musik browse at 1M, first painted page after an unclean exit vs a clean one",
                               unclean + large + runs, clean + large + runs, 1.5));
  return goals;
}

const bench::Goals goals(Register());

}  // namespace
