/*
 * Runs window procedures under a Driver and checks them from two sides: what the driver reports as
 * shown, and what the procedure stored in its bound variables. A driver call acts on a control by
 * its use name and normally returns once the program waits for input again or has ended, so
 * expectations follow directly on the action without sleeping or polling. The SampleTest cases
 * share one sample window with new state for each test; the Driver cases build their own windows
 * and threads inside Start.
 */
#include "platform/testing/driver.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/runtime/event_queue.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/threads.h"
#include "platform/ui/events.h"
#include "platform/ui/message_box.h"
#include "platform/testing/sample_window.h"

namespace lrd::testing {
namespace {

class SampleTest : public ::testing::Test {
 protected:
  // The window procedure works on the fixture's own state by reference, so a test reads results
  // from its fields after a driver call.
  void SetUp() override { driver.Start([this] { SampleWindow(state); }, "SampleWindow"); }
  Driver driver;
  SampleState state;
};

TEST_F(SampleTest, OpensWithBoundValuesShown) {
  EXPECT_EQ(driver.WindowTitles(), std::vector<std::string>{"Beispiel"});
  // The 7 is the initial value of SampleState::number, shown before anything is typed.
  EXPECT_EQ(driver.Text("?Number"), "7");
  EXPECT_EQ(driver.Focus(), 1);
  // A row comes back as one string with its columns joined by " | ".
  EXPECT_EQ(driver.Rows("?List"), (std::vector<std::string>{"Meier | Hans", "Müller | Eva"}));
  EXPECT_EQ(state.events, "OpenWindow");
}

TEST_F(SampleTest, TypedNumberIsTakenAndTextThatIsNoNumberIsRejected) {
  driver.Type("?Number", "42");
  EXPECT_EQ(state.number, 42);
  driver.Type("?Number", "4x2");
  EXPECT_EQ(state.number, 42);
  EXPECT_EQ(state.rejected, 1);
  EXPECT_EQ(driver.Beeps(), 1);
  EXPECT_EQ(driver.Text("?Number"), "42");  // redisplayed
  driver.Type("?Number", "99999999999");   // beyond a LONG
  EXPECT_EQ(state.rejected, 2);
}

TEST_F(SampleTest, TypedTextReachesTheProgramAsValidUtf8WithoutNul) {
  using namespace std::string_literals;
  // The s suffix keeps the length of the literal, so the NUL does not cut it short. ED A0 BD would
  // encode the surrogate U+D83D, which UTF-8 forbids: each of the three bytes becomes one U+FFFD,
  // while the NUL is dropped without a replacement.
  driver.Type("?Name", "Ab\0cd\xED\xA0\xBDü"s);
  EXPECT_EQ(state.name, "Abcd\uFFFD\uFFFD\uFFFDü");
}

TEST_F(SampleTest, EntryReadsAndShowsThroughItsPicture) {
  EXPECT_EQ(driver.Text("?Amount"), "");  // zero is blank
  driver.Type("?Amount", "1.234,5");
  EXPECT_EQ(state.amount.value().ToString(), "1234.50");
  EXPECT_EQ(driver.Text("?Amount"), "1.234,50");
  driver.Type("?Amount", "12.50");  // a point is no decimal comma here
  EXPECT_EQ(state.rejected, 1);
  EXPECT_EQ(state.amount.value().ToString(), "1234.50");
  // DECIMAL(7,2) leaves five digits before the comma, so 99.999,99 is the largest amount; this one
  // needs eight digits in all.
  driver.Type("?Amount", "100.000,00");  // more than DECIMAL(7,2) holds
  EXPECT_EQ(state.rejected, 2);
  EXPECT_EQ(driver.Text("?Amount"), "1.234,50");
}

TEST_F(SampleTest, MessageBoxIsSeenAndAnsweredByItsButton) {
  // Press returns while the box is still open, which lets the test look at the request before
  // answering it.
  driver.Press("&Fragen");
  const auto pending = driver.PendingModal();
  ASSERT_TRUE(pending);
  const auto& box = std::get<ui::MessageBoxRequest>(pending->request);
  EXPECT_EQ(box.text, "Wirklich?|Sicher?");
  EXPECT_EQ(box.caption, "Frage");
  EXPECT_EQ(box.icon, ui::Icon::Question);
  EXPECT_EQ(box.defaultButton, ui::button::No);
  EXPECT_THROW(driver.Press("?OK"), DriverError);  // a box nobody answered stops the run
  EXPECT_THROW(driver.AnswerMessage("Cancel"), DriverError);  // not on this box
  // Both refused calls above must leave the box pending, or this answer would find nothing to act
  // on.
  driver.AnswerMessage("Yes");
  EXPECT_EQ(state.messageAnswer, ui::button::Yes);
  EXPECT_EQ(driver.Title(), "Ja");
  // The box is recorded once; the failed attempts to answer add no entry.
  ASSERT_EQ(driver.Messages().size(), 1u);
}

TEST_F(SampleTest, PopupAnswersItemNumbersWithoutSeparatorsAndRefusesGreyedItems) {
  driver.Press("?Menu");
  EXPECT_THROW(driver.ChoosePopup("Bearbeiten"), DriverError);
  driver.ChoosePopup("Hilfe!");
  EXPECT_EQ(state.popupAnswer, 3);
  driver.Press("?Menu");
  // Choosing "0" takes no item. The 3 left by the first choice shows that 0 was really written,
  // since popupAnswer also starts at 0.
  driver.ChoosePopup("0");
  EXPECT_EQ(state.popupAnswer, 0);
}

TEST_F(SampleTest, TimerFiresOncePerPeriodOfTestTime) {
  driver.Pass(99);
  EXPECT_EQ(state.timerTicks, 0);
  driver.Pass(1);
  EXPECT_EQ(state.timerTicks, 1);
  // The clock goes from 100 to 550, past 200, 300, 400 and 500: one jump still gives four more
  // ticks, five in all.
  driver.Pass(450);
  EXPECT_EQ(state.timerTicks, 5);
}

TEST_F(SampleTest, TabChoiceAndDisabledSheetChildren) {
  EXPECT_TRUE(driver.Hidden("?Inner"));
  // The control sits on a tab that is not chosen, and the driver refuses to press what a user
  // could not see.
  EXPECT_THROW(driver.Press("?Inner"), DriverError);
  driver.ChooseTab("Zweite");
  EXPECT_EQ(driver.Value("?Sheet"), 2);
  EXPECT_FALSE(driver.Hidden("?Inner"));
  EXPECT_TRUE(driver.Enabled("?Inner"));
}

TEST_F(SampleTest, AcceptAllTakesEveryFieldThenCompletes) {
  driver.Type("?Name", "Hans");
  driver.Press("?OK");
  EXPECT_EQ(state.completed, 1);
  EXPECT_EQ(state.name, "Hans");
  EXPECT_TRUE(driver.WindowTitles().empty());
  EXPECT_FALSE(driver.Running());
}

TEST_F(SampleTest, CloseBoxEndsTheLoop) {
  driver.CloseWindow();
  EXPECT_FALSE(driver.Running());
  EXPECT_TRUE(state.events.ends_with("CloseWindow"));
}

TEST(Driver, AcceptAllStopsAtTheFirstRejection) {
  Driver driver;
  std::string events;
  // outOfRange breaks the 1 to 10 limit of its control from the start, so the rejection needs no
  // typing.
  std::int32_t inRange = 5, outOfRange = 20, after = 1;
  driver.Start([&] {
    ui::Window w(ui::WindowDef{
        .label = "PASS$WINDOW",
        .controls = {{.type = ui::ControlType::Spin, .use = "?A", .low = 1, .high = 10, .bound = ui::Bind(inRange)},
                     {.type = ui::ControlType::Spin, .use = "?B", .low = 1, .high = 10, .bound = ui::Bind(outOfRange)},
                     {.type = ui::ControlType::Entry, .use = "?C", .bound = ui::Bind(after)},
                     {.type = ui::ControlType::Button, .use = "?OK"}}});
    w.Open();
    w.Display();
    while (auto e = w.Accept()) {
      // Left out of the log so that it begins with the button press.
      if (e->code == ui::ev::OpenWindow) continue;
      events += ui::EventName(e->code) + std::to_string(e->control) + " ";
      // Controls are numbered from 1 in the order of the list above, so 4 is ?OK. Without this
      // test on the number, the Accepted events that AcceptAll causes would start it again.
      if (e->code == ui::ev::Accepted && e->control == 4) w.AcceptAll();
    }
  });
  driver.Press("?OK");
  // The press gives Accepted4, then AcceptAll takes ?A with 5 and rejects ?B with 20. ?C would
  // have given Accepted3, so its absence shows that the pass stopped.
  EXPECT_EQ(events, "Accepted4 Accepted1 Rejected2 ");
}

TEST(Driver, NestedWindowRunsWhileTheOuterWaitsAndPostsToThreadsArrive) {
  Driver driver;
  std::string log;
  int outerThread = 0;
  driver.Start([&] {
    outerThread = runtime::CurrentThread();
    ui::Window outer(ui::WindowDef{.label = "OUTER$WINDOW", .caption = "Außen",
                                   .controls = {{.type = ui::ControlType::Button, .use = "?Open"}}});
    outer.Open();
    while (auto e = outer.Accept()) {
      if (e->code == ui::ev::CentreAgain) log += "outer-1360 ";
      if (e->code == ui::ev::Accepted) {
        // The inner loop runs inside the outer's handling of Accepted on the same thread, so
        // outer.Accept is not called again until the inner loop has ended.
        ui::Window inner(ui::WindowDef{.label = "INNER$WINDOW", .caption = "Innen"});
        inner.Open();
        while (auto f = inner.Accept())
          if (f->code == ui::ev::CentreAgain) log += "inner-1360 ";
        log += "inner-done ";
      }
    }
  });
  driver.Press("?Open");
  EXPECT_EQ(driver.WindowTitles(), (std::vector<std::string>{"Außen", "Innen"}));
  // A post to the thread reaches its innermost window.
  driver.Start([&] { runtime::PostToThread(outerThread, runtime::Event{ui::ev::CentreAgain}); });
  // With no window named, the close goes to the inner one; the outer must survive to receive the
  // second post.
  driver.CloseWindow();
  driver.Start([&] { runtime::PostToThread(outerThread, runtime::Event{ui::ev::CentreAgain}); });
  EXPECT_EQ(log, "inner-1360 inner-done outer-1360 ");
  EXPECT_EQ(driver.Title(), "Außen");
}

TEST(Driver, FrameCloseAsksEachChildAndARefusalStopsIt) {
  Driver driver;
  bool refuse = true;
  driver.Start([&] {
    ui::Window frame(ui::WindowDef{.label = "MAIN$APPFRAME", .kind = ui::WindowKind::Frame, .caption = "Larido  1.0"});
    frame.Open();
    // The child gets a thread of its own, so its loop and the frame's loop below can both wait at
    // once.
    runtime::Start([&] {
      ui::Window child(ui::WindowDef{.label = "CHILD$WINDOW", .caption = "Kind"});
      child.Open();
      // refuse is read at each CloseWindow, so the test can change the answer while the child is
      // running.
      while (auto e = child.Accept())
        if (e->code == ui::ev::CloseWindow && refuse) child.CancelClose();
    }, 25000, "Child");
    // The frame's loop handles nothing itself: asking the children before closing is left to the
    // platform.
    while (frame.Accept()) {}
  });
  driver.UseWindow("MAIN$APPFRAME");
  driver.CloseWindow();
  // One refusal keeps the frame open as well, not just the child that refused.
  EXPECT_EQ(driver.WindowTitles(), (std::vector<std::string>{"Larido  1.0", "Kind"}));
  refuse = false;
  driver.UseWindow("MAIN$APPFRAME");
  driver.CloseWindow();
  EXPECT_TRUE(driver.WindowTitles().empty());
  EXPECT_FALSE(driver.Running());
}

TEST(Driver, HaltIsObservedAndEndsEveryThread) {
  Driver driver;
  driver.Start([] {
    ui::Window w(ui::WindowDef{.label = "W$W", .controls = {{.type = ui::ControlType::Button, .use = "?Stop"}}});
    w.Open();
    while (auto e = w.Accept())
      if (e->code == ui::ev::Accepted) runtime::Halt("Schwerer Fehler");
  });
  driver.Press("?Stop");
  // Press returns normally although the program ended during the call; the halt is read from the
  // driver, not caught as an exception.
  EXPECT_TRUE(driver.Halted());
  EXPECT_EQ(driver.HaltText(), "Schwerer Fehler");
  EXPECT_FALSE(driver.Running());
}

TEST(Driver, UnsettledProgramIsReportedNotWaitedForever) {
  Driver driver;
  // Must be set before Start, because Start itself waits for the program to settle.
  driver.timeout = std::chrono::milliseconds(100);
  std::atomic<bool> stop{false};
  EXPECT_THROW(driver.Start([&] {
    while (!stop) runtime::BlockingWait wait;
  }), DriverError);
  // Lets the loop end; until then its thread keeps running even though Start has already thrown.
  stop = true;
}

}  // namespace
}  // namespace lrd::testing
