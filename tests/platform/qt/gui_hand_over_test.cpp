// Work handed to the GUI thread: it runs there in the order it was handed over, also
// while a nested event loop (a modal dialog) runs, and not at all once its context is
// gone; the waiting hand-over returns in both cases.
#include "platform/qt/gui_hand_over.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/qt/qt_environment.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::qt {
namespace {

class GuiHandOverTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::TestApplication(); }
  std::vector<int> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  void See(int n) {
    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    std::lock_guard lock(mutex_);
    seen_.push_back(n);
  }
  std::mutex mutex_;
  std::vector<int> seen_;
};

TEST_F(GuiHandOverTest, WorkRunsOnTheGuiThreadInOrderAlsoInsideANestedLoop) {
  QObject context;
  std::thread program([&] {
    RunOnGui(&context, [&] {
      See(1);
      QEventLoop nested;  // as a modal dialog's own loop
      RunOnGui(&context, [&] { nested.quit(); });
      nested.exec();
      See(3);
    });
    RunOnGui(&context, [&] { See(2); });
  });
  program.join();
  ASSERT_TRUE(testing::PumpUntil([&] { return Seen().size() == 3; }));
  EXPECT_EQ(Seen(), (std::vector<int>{1, 2, 3}));
}

TEST_F(GuiHandOverTest, WorkOfAContextThatIsGoneIsDroppedAndTheWaitEnds) {
  QObject keep;
  auto* gone = new QObject;
  const QPointer<QObject> guarded(gone);
  RunOnGui(gone, [&] { See(1); });
  RunOnGui(&keep, [&] { delete gone; });
  // Gone before the program thread looks: a pointer read while the GUI thread deletes its
  // object would be a race of the test's own.
  ASSERT_TRUE(testing::PumpUntil([&] { return guarded.isNull(); }));
  std::atomic<bool> waited = false;
  std::thread program([&] {
    RunOnGuiAndWait(guarded.data(), [&] { See(2); });
    waited = true;
  });
  ASSERT_TRUE(testing::PumpUntil([&] { return waited.load(); }));
  program.join();
  EXPECT_EQ(Seen(), std::vector<int>{1});
}

// Looks at every event of the GUI thread, as the program's key filters do.
class EveryEventFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::User) ++wakeUps;
    return QObject::eventFilter(watched, event);
  }
  int wakeUps = 0;
};

// Under the thread sanitizer this also checks that each side is seen to read only what
// the other finished writing: unlike See, the data crosses without a lock of its own,
// and an application-wide filter looks at the wake-ups as they arrive.
TEST_F(GuiHandOverTest, WhatAProgramThreadWroteArrivesWithItsWorkAndTheWaitSeesTheAnswer) {
  EveryEventFilter filter;
  QCoreApplication::instance()->installEventFilter(&filter);
  QObject context;
  std::vector<std::string> arrived;  // GUI thread
  std::string answer;                // written on the GUI thread, read after the wait
  std::string seenByProgram;
  std::atomic<bool> done = false;
  std::thread program([&] {
    for (int i = 0; i < 50; ++i) {
      // Long enough to live on the heap the program thread allocated.
      std::string text = "Eintrag " + std::to_string(i) + " vom Programm-Faden";
      RunOnGui(&context, [&, text = std::move(text)] { arrived.push_back(text); });
    }
    RunOnGuiAndWait(&context, [&] { answer = std::to_string(arrived.size()) + " angekommen"; });
    seenByProgram = answer;
    done = true;
  });
  // Only the posted events, never the event dispatcher's wake-up pipe: reading that would
  // order the threads for the sanitizer all by itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < deadline) QCoreApplication::sendPostedEvents();
  program.join();
  ASSERT_TRUE(done);
  ASSERT_EQ(arrived.size(), 50u);
  EXPECT_EQ(arrived.front(), "Eintrag 0 vom Programm-Faden");
  EXPECT_EQ(arrived.back(), "Eintrag 49 vom Programm-Faden");
  EXPECT_EQ(seenByProgram, "50 angekommen");
  QCoreApplication::instance()->removeEventFilter(&filter);
  EXPECT_EQ(filter.wakeUps, 51);
}

// Records every event the application object gets on a thread other than its own.
class ForeignThreadEvents : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && QThread::currentThread() != watched->thread()) seen = true;
    return QObject::eventFilter(watched, event);
  }
  std::atomic<bool> seen = false;
};

// The first hand-over of the process (each case runs in a process of its own) comes from
// a program thread, as the program's first window does.
TEST_F(GuiHandOverTest, AFirstHandOverFromAProgramThreadLeavesTheApplicationToTheGuiThread) {
  ForeignThreadEvents filter;
  QCoreApplication::instance()->installEventFilter(&filter);
  QObject context;
  std::thread program([&] { RunOnGui(&context, [&] { See(1); }); });
  program.join();
  EXPECT_TRUE(testing::PumpUntil([&] { return Seen().size() == 1; }));
  QCoreApplication::instance()->removeEventFilter(&filter);
  EXPECT_FALSE(filter.seen);
}

}  // namespace
}  // namespace lrd::qt
