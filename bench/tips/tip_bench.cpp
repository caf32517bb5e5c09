// Tip lookup in a tip file of 10,000 tips against one of 100 (goal: at most 1.2 times
// as long), and the time from a tip request to the tip window's first paint under the
// offscreen renderer, beside the time to open an empty stand-alone window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/goals/goals.h"
#include "platform/qt/renderer.h"
#include "platform/qt/window_view.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "platform/store/file.h"
#include "platform/ui/window.h"
#include "tips/file/tip_file.h"
#include "tips/file/tip_lookup.h"
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"
#include "tips/window/tip_window.h"

namespace {

using namespace lrd;
namespace fs = std::filesystem;

class TemporaryFolder {
 public:
  TemporaryFolder() : origin_(fs::current_path()) {
    std::string tmpl = (fs::temp_directory_path() / "larido-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    fs::current_path(dir_);
  }
  ~TemporaryFolder() {
    fs::current_path(origin_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

 private:
  fs::path origin_, dir_;
};

// `tips` tips: most for one control of a procedure, some for a control name anywhere,
// one per type; the request meets none of the specific ones and ends at its type's tip.
void FillTipFile(const store::Declaration& f, std::int64_t tips) {
  store::Create(f);
  store::Open(f);
  const char* types[] = {"BUTTON", "ENTRY", "LIST", "CHECK", "TEXT"};
  store::Logout(5, {&f});
  for (std::int64_t i = 0; i < tips; ++i) {
    store::Clear(f);
    TPX.CONTROLTYPE = types[i % 5];
    if (i >= 5) {
      TPX.PROCEDURENAME = i % 10 == 0 ? "" : "Prozedur" + std::to_string(i % 45);
      TPX.CONTROLNAME = "?Feld" + std::to_string(i);
    }
    TPX.HELPTIP = "Tipp " + std::to_string(i) + "\r\n<HR>\r\nText mit <B1> und <LNK Weiter>.";
    store::Add(f);
  }
  store::Commit();
}

void BM_TipLookup(benchmark::State& state) {
  TemporaryFolder folder;
  const store::Declaration& f = db::TipFile("Larido.tpx");
  FillTipFile(f, state.range(0));
  for (auto _ : state) {
    const TipLookup found = LookupTip(f, {"Adressen", "?NichtDa", "BUTTON"});
    if (found.state != kTipExisting) state.SkipWithError("the type tip was not found");
    benchmark::DoNotOptimize(TPX.HELPTIP.data());
  }
  store::Close(f);
}
BENCHMARK(BM_TipLookup)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Renders on Qt's offscreen platform and notes the first paint of a window so labelled.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::string label) : label_(std::move(label)) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The window or any of its controls: an opaque box may cover the whole window.
    if (e->type() == QEvent::Paint && !painted && o->isWidgetType())
      if (auto* view = dynamic_cast<qt::WindowView*>(static_cast<QWidget*>(o)->window());
          view && view->Last().label == label_)
        painted = true;
    return false;
  }

 private:
  std::string label_;
};

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_tips";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(argc, argv);
  return app;
}

void EmptyWindow() {
  ui::Window w(ui::WindowDef{.label = "EMPTY$WINDOW", .kind = ui::WindowKind::StandAlone, .caption = "Leer",
                             .at = {40, 40, 160, 60}});
  w.Open();
  while (w.Accept()) {
  }
}

// Starts `start` on a program thread until the window `label` has painted, then closes it.
void UntilFirstPaint(benchmark::State& state, const std::function<void()>& start, const std::string& label) {
  Application();
  TemporaryFolder folder;
  fs::copy_file(fs::path(LARIDO_GENERATED_DATA) / "Larido.tpx", "Larido.tpx");
  runtime::ResetRuntime();
  runtime::RegisterProcedure(kTipWindowProcedure, TipWindow);
  SetTipWindowTitle("Larido 1.0 Kontext Hilfe");
  SetTipEditMode(2);
  qt::Renderer renderer(qt::RendererOptions{.windowListMenu = "", .showModals = false});
  for (auto _ : state) {
    PaintWatch watch(label);
    runtime::Start(start, 0, "Bench");
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.PauseTiming();
    if (QWidget* w = renderer.WidgetOf(label)) w->close();
    while (runtime::RunningThreads() > 0 || renderer.WidgetOf(label)) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.ResumeTiming();
  }
  runtime::WaitForAllThreads(std::chrono::seconds(5));
}

void BM_TipRequestToFirstPaint(benchmark::State& state) {
  UntilFirstPaint(state, [] { ShowTip("Larido.tpx", "Main", "?ButtonAdress", "BUTTON"); }, kTipWindowLabel);
}
void BM_EmptyWindowToFirstPaint(benchmark::State& state) { UntilFirstPaint(state, EmptyWindow, "EMPTY$WINDOW"); }
BENCHMARK(BM_EmptyWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TipRequestToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

const lrd::bench::Goals goals({lrd::bench::Ratio("tip lookup among 10,000 tips vs among 100", "BM_TipLookup/10000",
                                                 "BM_TipLookup/100", 1.2)});

}  // namespace
