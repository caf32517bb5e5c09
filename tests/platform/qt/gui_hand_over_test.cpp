// Work handed to the GUI thread: it runs there in the order it was handed over, also
// while a nested event loop (a modal dialog) runs, and not at all once its context is
// gone; the waiting hand-over returns in both cases.
#include "platform/qt/gui_hand_over.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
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
  std::atomic<bool> waited = false;
  std::thread program([&] {
    RunOnGuiAndWait(guarded.data(), [&] { See(2); });
    waited = true;
  });
  ASSERT_TRUE(testing::PumpUntil([&] { return waited.load(); }));
  program.join();
  EXPECT_EQ(Seen(), std::vector<int>{1});
}

}  // namespace
}  // namespace lrd::qt
