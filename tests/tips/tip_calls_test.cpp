/*
 * Plays through context tips from the right click to the tip window, with a test window making the
 * same calls as a window procedure. Registering alerts the right button on the controls; each
 * event then asks which tip was requested, and a positive answer leads to ShowTip, which starts
 * the tip window on a thread of its own. The calls pass their data through tip globals, so the
 * fixture resets these before each test, and they are read under the global lock. The order open,
 * register, event loop, remove alerts matters.
 */
#include "tips/tip_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/global_lock.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "platform/testing/driver.h"
#include "platform/ui/control_type.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"
#include "tips/alerts/win_alert.h"
#include "tips/tip_globals.h"
#include "tips/window/tip_window.h"

namespace lrd {
namespace {

using ui::ControlType;

// A window of 30 buttons (control 10 at 10,20 in a window at 100,50) that makes the
// tip calls of a window procedure and records what they answered.
struct TipWindowState {
  std::string excludeList = "|";
  std::uint8_t allControls = 0;
  std::vector<std::int32_t> requested;  // every non-zero answer
  std::vector<int> alerted;             // controls with the right button alerted
  // Stays -1 if no alert key arrives, which tells that case apart from a cleared key code of 0.
  int keyCodeAfter = -1;
};

void TipTestWindow(TipWindowState& s) {
  ui::WindowDef def{.label = "TIPTEST$WINDOW", .kind = ui::WindowKind::StandAlone, .caption = "Tiptest",
                    .at = {100, 50, 300, 200}};
  for (int n = 1; n <= 30; ++n)
    def.controls.push_back({.type = ControlType::Button, .use = "?B" + std::to_string(n),
                            .at = n == 10 ? ui::Rect{10, 20, 20, 10} : ui::Rect{n, n, 5, 5}});
  ui::Window w(def);
  w.Open();
  RegisterTipWindow(s.allControls, 1, 0, s.excludeList);
  // Taken before the event loop, so the record shows what registering alone has alerted.
  for (const ui::Control& c : w.Controls())
    if (c.Alerted(ui::key::MouseRight)) s.alerted.push_back(c.number);
  while (auto e = w.Accept()) {
    // Asked on each event. A positive answer is a control number, a negative one an extra popup
    // item, and 0 means no request; only a positive one may index the window.
    const std::int32_t n = TipRequestedControl(1, "");
    if (n != 0) s.requested.push_back(n);
    if (n > 0) ShowTip("Larido.tpx", "Tiptest", w[n].use, ui::TypeWord(w[n].type));
    // Read after TipRequestedControl, to see whether that call has cleared the key.
    if (e->code == ui::ev::AlertKey) s.keyCodeAfter = ui::KeyCode();
  }
  RemoveTipAlerts();
}

class TipCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tip window is started through its registered procedure, so this must be done before a
    // test shows a tip.
    runtime::RegisterProcedure(kTipWindowProcedure, TipWindow);
    ResetWindowAlerts();
    SetTipPopupText("&Hilfe!");
    SetTipWindowTitle("Larido 1.0 Kontext Hilfe");
    TipPosition = {};
    TipControlNumber = 0;
  }
  void Run() { driver.Start([this] { TipTestWindow(state); }, "Tiptest"); }
  testing::Driver driver;
  TipWindowState state;
};

// The numbers 1 to 30 without those given, in ascending order, as the window lists its controls.
std::vector<int> AllBut(std::vector<int> left) {
  std::vector<int> all;
  for (int n = 1; n <= 30; ++n)
    if (std::find(left.begin(), left.end(), n) == left.end()) all.push_back(n);
  return all;
}

TEST_F(TipCallsTest, ExclusionListLeavesOutWholeNumbersOnly) {
  struct Case {
    const char* list;
    std::uint8_t all;
    std::vector<int> excluded;
  };
  // The third case repeats the first list with allControls set to 1, which overrides it: nothing
  // is excluded.
  for (const Case& c : {Case{"29|1||", 0, {29, 1}}, Case{"|", 0, {}}, Case{"29|1||", 1, {}}, Case{"2||", 0, {2}}}) {
    SCOPED_TRACE(c.list);
    // A driver for each case gives every window a program thread of its own.
    testing::Driver d;
    TipWindowState s{.excludeList = c.list, .allControls = c.all};
    d.Start([&s] { TipTestWindow(s); }, "Tiptest");
    EXPECT_EQ(s.alerted, AllBut(c.excluded));  // 9 and 12 stay alerted beside 29, 1 and 2
    d.CloseWindow();
  }
}

TEST_F(TipCallsTest, RightClickChoosingTheTipItemShowsTheTipBesideTheControl) {
  Run();
  driver.Key("?B10", "MouseRight");
  driver.ChoosePopup("Hilfe!");
  EXPECT_EQ(driver.Popups(), std::vector<std::string>{"&Hilfe!"});
  // The tip item is the first in the popup, so the answer is the number of the clicked control.
  EXPECT_EQ(state.requested, std::vector<std::int32_t>{10});
  EXPECT_EQ(state.keyCodeAfter, 0);
  {
    runtime::LockScope lock;
    EXPECT_EQ(std::string(TipFileName.view()), "Larido.tpx");
    EXPECT_EQ(TipPosition.x, 137);  // (10 + 100) * 1.25 = 137.5, cut
    EXPECT_EQ(TipPosition.y, 87);   // (20 + 50) * 1.25 = 87.5
    // ShowTip has used up the recorded control, so a later call does not place its tip by an old
    // click.
    EXPECT_EQ(TipControlNumber, 0);
    EXPECT_GT(TipCallerThread, 0);
  }
  driver.UseWindow("TIPWINDOW");
  EXPECT_EQ(driver.Title(), "Larido 1.0 Kontext Hilfe");
  EXPECT_EQ(driver.Text("No Help for this Topic"), "No Help for this Topic");
  const auto threads = runtime::StartedThreads();
  EXPECT_EQ(threads.back().name, "TipWindow");
  EXPECT_EQ(threads.back().requestedStack, 20000);
  // Losing the focus closes the tip window and leaves the calling window open.
  driver.Post("LoseFocus");
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{"TIPTEST$WINDOW"});
}

TEST_F(TipCallsTest, DismissedPopupAsksForNoTipAndClearsTheKey) {
  Run();
  driver.Key("?B3", "MouseRight");
  driver.ChoosePopup("0");
  EXPECT_TRUE(state.requested.empty());
  // The key code is cleared even without a choice, so the same click is not handled twice.
  EXPECT_EQ(state.keyCodeAfter, 0);
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{"TIPTEST$WINDOW"});
}

TEST_F(TipCallsTest, ExtraPopupItemsAnswerMinusTheirNumber) {
  SetTipPopupText("&Hilfe!|&Drucken");
  Run();
  driver.Key("?B3", "MouseRight");
  driver.ChoosePopup("Drucken");
  // Drucken is item 2, hence -2, which the window records without calling ShowTip.
  EXPECT_EQ(state.requested, std::vector<std::int32_t>{-2});
}

TEST_F(TipCallsTest, ShowTipWithoutChoiceKeepsThePositionAndBlankFileIsTiplex) {
  runtime::LockScope lock;
  // TipControlNumber is 0 from SetUp, so there is no control to compute a position from and these
  // values must survive.
  TipPosition = {137, 87};
  // No window and no recorded control: only the hand-over changes.
  ShowTip("", "Adressen", "?Browse:1", "LIST");
  EXPECT_EQ(std::string(TipFileName.view()), "Tiplex.tpx");
  EXPECT_EQ(std::string(TipControlName.view()), "?Browse:1");
  EXPECT_EQ(TipPosition.x, 137);
  EXPECT_EQ(TipPosition.y, 87);
}

TEST_F(TipCallsTest, BlankPopupTextBecomesWhatsThisOnRegistering) {
  SetTipPopupText("");
  // The text is still blank here; RegisterTipWindow fills it in when the window starts.
  Run();
  runtime::LockScope lock;
  EXPECT_EQ(std::string(TipPopupText.view()), "What's This");
}

}  // namespace
}  // namespace lrd
