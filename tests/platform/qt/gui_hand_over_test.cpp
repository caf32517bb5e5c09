#include "platform/qt/gui_hand_over.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::qt {
namespace {

// Under the thread sanitizer these also check that each side is seen to read only what
// the other finished writing: plain data crosses in both directions.
TEST(GuiHandOverTest, CallsFromAProgramThreadRunOnTheGuiThreadInOrderWithWhatItWrote) {
  QApplication& app = testing::TestApplication();
  std::vector<std::string> arrived;  // GUI thread
  std::atomic<bool> done = false;
  std::thread program([&] {
    for (int i = 0; i < 50; ++i) {
      // Long enough to live on the heap the program thread allocated.
      std::string text = "Eintrag " + std::to_string(i) + " vom Programm-Faden";
      HandOverToGui(&app, [&, text = std::move(text)] {
        EXPECT_EQ(QThread::currentThread(), app.thread());
        arrived.push_back(text);
      });
    }
    done = true;
  });
  EXPECT_TRUE(testing::PumpUntil([&] { return done && arrived.size() == 50; }));
  program.join();
  ASSERT_EQ(arrived.size(), 50u);
  EXPECT_EQ(arrived.front(), "Eintrag 0 vom Programm-Faden");
  EXPECT_EQ(arrived.back(), "Eintrag 49 vom Programm-Faden");
}

TEST(GuiHandOverTest, RunOnGuiReturnsOnlyOnceTheCallHasRunAndSeesItsWrites) {
  QApplication& app = testing::TestApplication();
  std::string answer;  // written on the GUI thread, read by the program thread
  std::string seenByProgram;
  std::atomic<bool> done = false;
  std::thread program([&] {
    const std::string question = "Wie viele?";
    RunOnGui(&app, [&] {
      EXPECT_EQ(QThread::currentThread(), app.thread());
      answer = question + " Drei.";
    });
    seenByProgram = answer;
    done = true;
  });
  EXPECT_TRUE(testing::PumpUntil([&] { return done.load(); }));
  program.join();
  EXPECT_EQ(seenByProgram, "Wie viele? Drei.");
}

}  // namespace
}  // namespace lrd::qt
