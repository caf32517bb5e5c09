// The whole program on Qt's offscreen platform, opening one collection's browse from the
// frame's menu as a person does, then clicking through its sort tabs. Writes, on standard
// output, the monotonic clock's nanoseconds when the browse first stood idle with its
// page and its total shown, then the nanoseconds all the tab switches took (each from its
// click until the window stands idle again under the new tab's title), then each tab's
// own nanoseconds, in the tabs' order, for a look at where the time goes. It then closes
// the frame as a person does, so the store is left as the program leaves it.
//   bench_collections_painted FOLDER PROCEDURE MENU_ENTRY
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/larido_program.h"
#include "collections/books/books.h"
#include "collections/engine/collection.h"
#include "collections/music/music.h"
#include "collections/software/software.h"
#include "collections/tools/tools.h"
#include "collections/video/video.h"
#include "platform/qt/list_view.h"
#include "platform/qt/renderer.h"
#include "platform/qt/window_view.h"
#include "platform/runtime/idle.h"
#include "platform/ui/window.h"

namespace {

using namespace lrd;
using Clock = std::chrono::steady_clock;

long long Now() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

// Qt's events until `ready` holds; false after a minute.
bool PumpUntil(const std::function<bool()>& ready) {
  const auto until = Clock::now() + std::chrono::minutes(1);
  while (!ready()) {
    if (Clock::now() > until) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

// The program idle and every mirror step it queued to the GUI done.
bool Settled() {
  if (!runtime::IsIdle()) return false;
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  return runtime::IsIdle();
}

const collections::Collection* CollectionNamed(const std::string& procedure) {
  for (auto* const table : {MusicCollection, VideoCollection, BookCollection, SoftwareCollection, ToolsCollection})
    if (const collections::Collection& c = table(); c.browse.procedure == procedure) return &c;
  return nullptr;
}

QWidget* ControlWidget(qt::Renderer& r, qt::WindowView& view, const char* use) {
  int number = 0;
  r.Edit(view.Id(), [&](ui::Window& w) { number = w.NumberOf(use); });
  return number ? view.Controls().WidgetOf(number) : nullptr;
}

std::string TitleOf(qt::Renderer& r, qt::WindowView& view) {
  std::string title;
  r.Edit(view.Id(), [&](ui::Window& w) { title = w.title; });
  return title;
}

// The page and the total, as the widgets show them.
bool PageAndTotalShown(qt::Renderer& r, qt::WindowView& view) {
  auto* list = dynamic_cast<qt::ListView*>(ControlWidget(r, view, "?Browse:1"));
  auto* total = qobject_cast<QLineEdit*>(ControlWidget(r, view, "?SummePreis"));
  return list && total && list->Table()->rowCount() > 0 && list->Table()->item(0, 0) &&
         !list->Table()->item(0, 0)->text().isEmpty() && !total->text().isEmpty();
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || chdir(argv[1]) != 0) return 2;
  const collections::Collection* c = CollectionNamed(argv[2]);
  if (!c) return 2;
  const QString entry = QString::fromUtf8(argv[3]);
  setenv("LRD_INI_DIR", (std::string(argv[1]) + "/ini").c_str(), 1);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  qt::Renderer* renderer = nullptr;
  long long shown = 0, switching = 0;
  std::string eachTab;
  QTimer::singleShot(0, &app, [&] {
    qt::WindowView* frameView = nullptr;
    if (!PumpUntil([&] { return renderer && (frameView = renderer->ViewOf("Larido  1.0")) && Settled(); }))
      Fail("no frame");
    auto* frame = dynamic_cast<qt::FrameView*>(frameView);
    QAction* open = nullptr;
    for (QAction* top : frame->menuBar()->actions())
      if (top->text() == "Lar&ido")
        for (QAction* a : top->menu()->actions())
          if (a->text() == entry) open = a;
    if (!open) Fail("no menu entry");
    open->trigger();
    qt::WindowView* browse = nullptr;
    if (!PumpUntil([&] {
          return (browse = renderer->ViewOf(c->browse.label)) && PageAndTotalShown(*renderer, *browse) && Settled();
        }))
      Fail("no first page");
    shown = Now();
    auto* tabs = qobject_cast<QTabBar*>(ControlWidget(*renderer, *browse, "?CurrentTab"));
    if (!tabs) Fail("no tabs");
    const int start = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (i == start) continue;
      const std::string before = TitleOf(*renderer, *browse);
      const long long clicked = Now();
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
      if (!PumpUntil([&] { return TitleOf(*renderer, *browse) != before && Settled(); })) Fail("no tab switch");
      switching += Now() - clicked;
      eachTab += " " + std::to_string(Now() - clicked);
    }
    frame->close();
  });
  const int code = app::RunLarido(app, [&](qt::Renderer& r) { renderer = &r; });
  if (code != 0 || shown == 0) return 1;
  std::printf("%lld %lld%s\n", shown, switching, eachTab.c_str());
  return 0;
}
