// The program as main() runs it: its first thread starts before Qt's application object
// exists. Each test runs in a process of its own, where no application object was made
// before it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/larido_program.h"
#include "platform/runtime/threads.h"
#include "tests/app/frame_menus.h"

namespace lrd::app {
namespace {

// What a person sees at the frame's first paint; then the frame is closed by its close
// box. Message boxes are answered with Return, their texts noted.
class StartWatch : public QObject {
 public:
  bool painted = false;
  testing::Entries menus;
  QStringList tools;
  QStringList messages;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        messages << box->text();
        QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
      }
    if (event->type() == QEvent::Paint && !painted)
      if (auto* w = qobject_cast<QWidget*>(watched))
        if (auto* frame = qobject_cast<QMainWindow*>(w->window())) {
          painted = true;
          menus = testing::MenusOf(*frame);
          tools = testing::ToolbarTipsOf(*frame);
          QTimer::singleShot(0, frame, [frame] { frame->close(); });
        }
    return false;
  }
};

int RunAsMain(StartWatch& watch) {
  if (QCoreApplication::instance()) return -1;
  std::filesystem::copy_file(std::filesystem::path(LARIDO_GENERATED_DATA) / "DATETIME", "DATETIME");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "larido";
  static char* argv[] = {name, nullptr};
  return RunLarido(argc, argv, [&](QApplication& app) { app.installEventFilter(&watch); });
}

TEST(StartFromMain, TheFrameIsCompleteAndEnabledAtItsFirstPaint) {
  StartWatch watch;
  ASSERT_EQ(RunAsMain(watch), 0);
  ASSERT_TRUE(watch.painted);
  EXPECT_EQ(watch.menus, testing::ExpectedFrameMenus());
  EXPECT_EQ(watch.tools, testing::ExpectedToolbarTips()) << "every button there and enabled";
  EXPECT_TRUE(watch.messages.isEmpty()) << watch.messages.join("\n").toStdString();
  EXPECT_EQ(runtime::RunningThreads(), 0);
}

// The family file the frame opens is no store: the fault met before Qt was up is still
// reported, and its answer ends the program before the frame shows.
TEST(StartFromMain, AStoreFaultAtStartIsReported) {
  std::ofstream("LD.db") << "no store, only text";
  StartWatch watch;
  EXPECT_EQ(RunAsMain(watch), 1);
  EXPECT_FALSE(watch.painted);
  ASSERT_FALSE(watch.messages.isEmpty());
  EXPECT_TRUE(watch.messages[0].contains("could not be opened")) << watch.messages.join("\n").toStdString();
  EXPECT_EQ(runtime::RunningThreads(), 0);
}

}  // namespace
}  // namespace lrd::app
