/*
 * Runs the whole program once on the test's own thread and checks it from inside its event loop. A
 * zero-delay timer queues the steps, RunLarido then starts the loop and hands out its renderer,
 * and the steps go through menus, tip window, timer, resizing and picture before closing the
 * frame. What remains after the loop, the exit code, the threads and the saved placement, is
 * checked once RunLarido has returned.
 */
#include "app/larido_program.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/qt/window_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/threads.h"
#include "platform/runtime/timer_clock.h"
#include "platform/ui/window.h"
#include "tests/app/frame_menus.h"
#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app {
namespace {

// Adds 1 for each match, so several threads started under one name are all counted.
int ThreadsNamed(const std::string& name) {
  int n = 0;
  for (const runtime::ThreadInfo& t : runtime::StartedThreads()) n += t.name == name;
  return n;
}

// LRD_INI_DIR must be set, because a string cannot be built from a null pointer. A file that does
// not open gives an empty text.
std::string IniText() {
  std::ifstream in(std::string(std::getenv("LRD_INI_DIR")) + "/LRD.INI");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LaridoProgram, StartsShowsTheFrameTicksResizesAndEndsWithItsPlacementSaved) {
  QApplication& app = qt::testing::TestApplication();
  std::filesystem::copy_file(std::filesystem::path(LARIDO_GENERATED_DATA) / "DATETIME", "DATETIME");
  runtime::ResetRuntime();
  // From here timer time moves only through AdvanceTimerClock, so the number of ticks does not
  // depend on how fast the test runs.
  runtime::UseTestTimerClock();
  qt::Renderer* renderer = nullptr;
  int exitCode = -1;
  // The steps run inside Qt's loop, which RunLarido runs on this thread.
  QTimer::singleShot(0, &app, [&] {
    // The renderer pointer is still null when this step is queued; RunLarido's callback at the end
    // of the test fills it in, and that has to happen before the loop gets to this timer.
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return renderer->WidgetOf("Larido  1.0") != nullptr; }));
    ASSERT_TRUE(qt::testing::Settle());
    auto* frame = static_cast<qt::FrameView*>(renderer->ViewOf("Larido  1.0"));
    ASSERT_TRUE(frame);

    EXPECT_EQ(testing::MenusOf(*frame), testing::ExpectedFrameMenus()) << "areas not yet built stay disabled";
    // The indices follow the order of ExpectedFrameMenus: menu 0, entry 0 is the printer setup,
    // and menu 4 is the help menu.
    EXPECT_EQ(frame->menuBar()->actions()[0]->menu()->actions()[0]->statusTip(), "Setup Printer");
    EXPECT_EQ(frame->menuBar()->actions()[4]->statusTip(), "Windows Help");
    EXPECT_EQ(testing::ToolbarTipsOf(*frame), testing::ExpectedToolbarTips());
    EXPECT_TRUE(frame->Tools()->actions().back()->isEnabled());

    // A right click on a toolbar button offers its tip.
    QWidget* button = frame->Tools()->widgetForAction(frame->Tools()->actions()[1]);
    // The event carries both positions, local and global, and is sent straight to the button, so
    // the real mouse pointer plays no part.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(button, &right);
    QMenu* popup = nullptr;
    // The menu may not be up yet when sendEvent returns, so the top-level widgets are searched
    // repeatedly until a visible menu turns up.
    ASSERT_TRUE(qt::testing::PumpUntil([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) popup = m;
      return popup != nullptr;
    }));
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions()[0]->text(), "&Hilfe!");
    popup->actions()[0]->trigger();
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(ThreadsNamed("TipWindow"), 1);
    for (QWidget* w : QApplication::topLevelWidgets())  // the tip window, by its close box
      if (dynamic_cast<qt::StandAloneView*>(w)) w->close();
    ASSERT_TRUE(qt::testing::Settle());
    // With the tip window gone no modal window may be left over, and the frame's menu bar has to
    // accept input again.
    EXPECT_EQ(renderer->OpenModals(), 0);
    EXPECT_TRUE(frame->menuBar()->isEnabled());

    // Two timer ticks, two alarm checks.
    runtime::AdvanceTimerClock(4500);
    // Settling between the two advances lets the first tick be handled on its own; the count below
    // expects one alarm check for each.
    ASSERT_TRUE(qt::testing::Settle());
    runtime::AdvanceTimerClock(4500);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(ThreadsNamed("CheckTerminAlarm"), 2);

    // A larger frame re-centres the background picture in its MDI area.
    frame->resize(frame->width() + 200, frame->height() + 120);
    ASSERT_TRUE(qt::testing::Settle());
    {
      // The program's windows belong to its threads, so they are read under the lock; the block
      // ends it before the Qt widgets are examined.
      runtime::LockScope lock;
      const ui::Window* main = nullptr;
      const ui::Window* back = nullptr;
      for (const ui::Window* w : ui::OpenWindows()) {
        if (w->Label() == "MAIN$APPFRAME") main = w;
        if (w->Label() == "APPFRAME:BACKGROUND$BACKWINDOW") back = w;
      }
      ASSERT_TRUE(main && back);
      ASSERT_GT(main->clientWidth, 0);
      // Half of the space left over goes to each side: with a client width of 640 and a picture
      // 240 wide, x is 200.
      EXPECT_EQ(back->at.x, (main->clientWidth - back->at.w) / 2);
      EXPECT_EQ(back->at.y, (main->clientHeight - back->at.h) / 2);
      EXPECT_EQ(back->at.w, 240);
    }
    QWidget* back = renderer->WidgetOf("APPFRAME:BACKGROUND$BACKWINDOW");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the picture takes no click";
    const QSize area = frame->Area()->viewport()->size();
    // The same centring, now in pixels: the viewport is converted to units, the 240 by 144 picture
    // is centred there, and the result is converted back. Centring in pixels directly could differ
    // by rounding.
    EXPECT_EQ(back->pos(), QPoint(frame->Units().X((frame->Units().UnitsX(area.width()) - 240) / 2),
                                  frame->Units().Y((frame->Units().UnitsY(area.height()) - 144) / 2)));
    EXPECT_TRUE(back->isVisible());

    const QImage shot = renderer->Grab("Larido  1.0");
    EXPECT_FALSE(shot.isNull());
    if (const char* out = std::getenv("LARIDO_SCREENSHOT")) shot.save(out);

    // Ends the loop, so that RunLarido below returns and the remaining checks can run.
    frame->close();  // the close box
  });
  exitCode = RunLarido(app, [&](qt::Renderer& r) { renderer = &r; });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(runtime::RunningThreads(), 0);
  // Read only now, because the placement is written as the program ends. The frame was resized but
  // not maximized, hence the No.
  const std::string ini = IniText();
  EXPECT_NE(ini.find("[Main]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Maximize=No"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Width="), std::string::npos) << ini;
  // Undoes the switch made at the start, so later tests in the same process get real time again.
  runtime::UseRealTimerClock();
}

}  // namespace
}  // namespace lrd::app
