/*
 * Exercises the WindowProcedure frame with TestWindow, a small window that can call a nested run
 * of its own class. The checks cover shared files, request and response codes, saved placement,
 * first focus and the tip popup. TestWindow notes in Seen what its handlers observe, and the
 * program function started by the fixture fills AfterRun once the outermost window has returned. A
 * test presses controls through the driver and then reads these records.
 */
#include "core/window/window_procedure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/store/address_files.h"
#include "core/store/use_counter.h"
#include "core/window/first_focus.h"
#include "platform/os/ini.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "tips/alerts/win_alert.h"
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

using ui::ControlType;

// What the test windows saw, read by the tests once the driver is idle.
struct Seen {
  std::vector<std::int32_t> entryRequests;  // each run's EntryRequest, in entry order
  std::vector<std::int32_t> requestInside;  // RequestCode inside a run, after its entry
  std::vector<std::int32_t> responses;      // ResponseCode after each nested call
  // The values of -1 mean that no nested call has been recorded yet.
  std::int32_t adressenCountInForm = -1;
  std::int32_t kategorieCountInForm = -1;
  std::int32_t adressenCountAfterForm = -1;
  bool adressenOpenAfterForm = false;
  std::vector<int> alertKeyCodes;  // key code left for the handlers of an AlertKey
  std::vector<std::string> closes;
  int refreshes = 0;
};

// Controls are numbered from 1 in the order listed here, so "?Prompt" is 1, "?Name" 2, "?Form" 3
// and "?List" 4. The tests rely on these numbers and on the size of 200 by 120, so a new control
// belongs at the end.
ui::WindowDef TestWindowDef(const std::string& label) {
  return ui::WindowDef{
      .label = label,
      .kind = ui::WindowKind::StandAlone,
      .caption = "Testfenster",
      .at = {20, 30, 200, 120},
      .resizable = true,
      .controls = {
          {.type = ControlType::Prompt, .use = "?Prompt", .caption = "&Name:", .at = {4, 4, 30, 10}},
          {.type = ControlType::Entry, .use = "?Name", .at = {40, 4, 100, 10}},
          {.type = ControlType::Button, .use = "?Form", .caption = "&Formular", .at = {4, 20, 40, 14}},
          {.type = ControlType::List, .use = "?List", .at = {4, 40, 180, 50}},
          {.type = ControlType::Button, .use = "?Select", .caption = "&Auswahl", .at = {50, 20, 40, 14}},
          {.type = ControlType::Button, .use = "?Done", .caption = "&OK", .at = {100, 20, 40, 14}},
          {.type = ControlType::Button, .use = "?Zero", .caption = "&Null", .at = {150, 20, 40, 14}},
      }};
}

// A window built only from the frame: "?Form" calls a nested run of itself for a
// change, "?Select" one for a select, "?Done" answers 1, "?Zero" leaves the answer 0.
class TestWindow : public WindowProcedure {
 public:
  struct Options {
    std::string procedure = "Testfenster";
    std::string label = "TEST$WINDOW";
    std::vector<const store::Declaration*> files = {&db::Adressen, &db::AdressKategorie};
    std::vector<std::string> tipExclusions = {"?List"};
    bool returnBeforeOpening = false;
    // 0 for the window that the test starts, one more for each nested call.
    int depth = 0;
  };

  // The base class is built first and copies what it needs, so `options` may be moved into the
  // member only in the last initializer.
  TestWindow(Seen& seen, Options options)
      : WindowProcedure(WindowSettings{.procedure = options.procedure,
                                       .window = TestWindowDef(options.label),
                                       .files = options.files,
                                       .tipExclusions = options.tipExclusions,
                                       .resizer = ResizerMode::ByKind,
                                       .firstFocus = std::string("?Prompt")}),
        seen_(seen),
        options_(std::move(options)) {}

 protected:
  void BeforeWindowOpens() override {
    // EntryRequest keeps the code that this run was called with, while RequestCode itself is
    // expected to be 0 by now, so that a window called from here does not inherit it.
    seen_.entryRequests.push_back(EntryRequest());
    seen_.requestInside.push_back(RequestCode);
    if (options_.returnBeforeOpening) ReturnNow();
  }
  void Refresh() override { ++seen_.refreshes; }
  void OnClose(bool closeDown) override { seen_.closes.push_back(closeDown ? "CloseDown" : "CloseWindow"); }
  void OnEvent(const ui::Event& e) override {
    // Comes before the filter below, which lets only Accepted events through.
    if (e.code == ui::ev::AlertKey) seen_.alertKeyCodes.push_back(ui::KeyCode());
    if (e.code != ui::ev::Accepted) return;
    const std::string& use = Window()[e.control].use;
    if (use == "?Form" || use == "?Select") Nested(use == "?Form" ? 2 : 4);
    if (use == "?Done") {
      // The answer has to be set before the close is posted. Closing by an event takes the same
      // way out as any other close, through OnClose.
      PendingResponse = 1;
      Window().Post(ui::ev::CloseWindow);
    }
    if (use == "?Zero") {
      // An answer of 0 counts as not done, and the caller receives 2.
      PendingResponse = 0;
      Window().Post(ui::ev::CloseWindow);
    }
  }

 private:
  void Nested(std::int32_t request) {
    Options inner{.procedure = "TestForm", .label = "TESTFORM$WINDOW", .files = {&db::Adressen},
                  .tipExclusions = {}, .depth = options_.depth + 1};
    // The response is stored only when the nested window has returned, so with two levels the
    // inner one's answer comes first in the list.
    seen_.responses.push_back(CallWindow(request, [&] {
      // Taken before the nested window runs, so the counts are those of the caller. Only the
      // outermost window records them; a deeper call would overwrite them.
      if (options_.depth == 0) {
        seen_.adressenCountInForm = FileUseCounter(db::Adressen);
        seen_.kategorieCountInForm = FileUseCounter(db::AdressKategorie);
      }
      TestWindow(seen_, inner).Run();
    }));
    seen_.adressenCountAfterForm = FileUseCounter(db::Adressen);
    seen_.adressenOpenAfterForm = store::IsOpen(db::Adressen);
  }

  Seen& seen_;
  Options options_;
};

// The defaults differ from every result the tests expect, so a program that never reaches its end
// cannot pass by accident.
struct AfterRun {
  std::int32_t response = -1;
  std::int32_t adressenCount = -1;
  bool adressenOpen = true;
};

class WindowProcedureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // copy_file throws when the target exists, so each test needs a working folder without a
    // DATETIME file.
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    ResetWindowAlerts();
    // The ampersand marks the shortcut letter; the tests choose the entry as "Hilfe!" without it.
    SetTipPopupText("&Hilfe!");
  }
  void Start(TestWindow::Options options = {}, std::int32_t request = 0) {
    // The options and the request are captured by value, because the program keeps running after
    // Start has returned and its parameters are gone.
    driver.Start([this, options, request] {
      RequestCode = request;
      TestWindow(seen, options).Run();
      // Runs on the program thread after the outermost window has returned, so these are that
      // thread's own counts.
      after = {ResponseCode, FileUseCounter(db::Adressen), store::IsOpen(db::Adressen)};
    }, "Testfenster");
  }
  std::string Ini(const char* key) { return driver.Ini("LRD.INI", "Testfenster", key); }

  testing::Driver driver;
  Seen seen;
  AfterRun after;
};

TEST_F(WindowProcedureTest, NestedFormSharesTheFilesAndTheLastReturnClosesThem) {
  Start();
  driver.Press("?Form");
  driver.UseWindow("TESTFORM$WINDOW");
  driver.Press("?Done");
  EXPECT_EQ(seen.adressenCountInForm, 1);  // the caller's count, before the form opened
  EXPECT_EQ(seen.kategorieCountInForm, 1);
  EXPECT_EQ(seen.responses, std::vector<std::int32_t>{1});
  // Back to the caller's single use: the form has released its own share and the file stays open.
  EXPECT_EQ(seen.adressenCountAfterForm, 1);
  EXPECT_TRUE(seen.adressenOpenAfterForm);
  driver.UseWindow("TEST$WINDOW");
  driver.CloseWindow();
  EXPECT_FALSE(driver.Running());
  // The close box gives 2, as no answer was set.
  EXPECT_EQ(after.response, 2);
  EXPECT_EQ(after.adressenCount, 0);
  EXPECT_FALSE(after.adressenOpen);
}

TEST_F(WindowProcedureTest, SelectCallSeesRequestFourAndWhatItCallsSeesZero) {
  Start();
  driver.Press("?Select");              // the select list (request 4) ...
  driver.UseWindow("TESTFORM$WINDOW");
  driver.Press("?Form");                // ... calls a form, and that one ...
  // Both nested windows carry the label TESTFORM$WINDOW, so that label cannot tell them apart.
  driver.UseWindow("");
  driver.Press("?Done");
  driver.UseWindow("TESTFORM$WINDOW");
  driver.CloseWindow();
  // The outer window was started with 0, the select list with 4 and the form with 2. The form sees
  // 2 and not 4, because each call passes its own request.
  EXPECT_EQ(seen.entryRequests, (std::vector<std::int32_t>{0, 4, 2}));
  EXPECT_EQ(seen.requestInside, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(seen.responses, (std::vector<std::int32_t>{1, 2}));  // inner form, then the select list
}

TEST_F(WindowProcedureTest, AnswerIsOneOnlyWhenTheRequestWasDone) {
  struct Case {
    const char* press;  // nothing: the close box
    std::int32_t response;
  };
  for (const Case& c : {Case{"", 2}, Case{"?Done", 1}, Case{"?Zero", 2}}) {
    SCOPED_TRACE(c.press);
    // Each case runs in a program of its own, as the previous one has ended with its window.
    testing::Driver d;
    AfterRun a;
    d.Start([&] {
      RequestCode = 2;
      TestWindow(seen, {}).Run();
      a.response = ResponseCode;
    }, "Testfenster");
    if (*c.press) d.Press(c.press);
    else d.CloseWindow();
    EXPECT_FALSE(d.Running());
    EXPECT_EQ(a.response, c.response);
  }
}

TEST_F(WindowProcedureTest, EarlyReturnClosesTheFilesAndSavesNothing) {
  Start({.returnBeforeOpening = true}, 1);
  EXPECT_FALSE(driver.Running());
  EXPECT_TRUE(driver.WindowLabels().empty());
  EXPECT_EQ(after.response, 2);
  EXPECT_EQ(after.adressenCount, 0);
  EXPECT_FALSE(after.adressenOpen);
  // The window never opened, so there was no placement to save and the entry is still missing.
  EXPECT_EQ(Ini("XPosit"), "");
}

TEST_F(WindowProcedureTest, PlacementIsRestoredAndSavedAlsoOnCloseDown) {
  os::PutIniValues("Testfenster", {{"Maximize", "No"}, {"XPosit", "50"}, {"YPosit", "60"}, {"Width", "250"},
                                   {"Height", "150"}}, "LRD.INI");
  Start();
  {
    // The window belongs to the program thread, so the test reads it under the global lock. The
    // block ends before Resize, which needs the program to run again.
    runtime::LockScope lock;
    const ui::Window* w = ui::OpenWindows().back();
    EXPECT_EQ(w->at, (ui::Rect{50, 60, 250, 150}));
    // The minimum comes from the design and not from the restored 250 by 150, so a window that was
    // saved larger can still be made smaller.
    EXPECT_EQ(w->minWidth, 200);  // the design size
    EXPECT_EQ(w->minHeight, 120);
  }
  driver.Resize(300, 180);
  driver.Post("CloseDown");
  EXPECT_FALSE(driver.Running());
  EXPECT_EQ(seen.closes, std::vector<std::string>{"CloseDown"});
  // Only the size was changed, so the restored position is written back as it was.
  EXPECT_EQ(Ini("XPosit"), "50");
  EXPECT_EQ(Ini("Width"), "300");
  EXPECT_EQ(Ini("Height"), "180");
}

TEST_F(WindowProcedureTest, OpenRefreshesOnceAndFocusSkipsToTheNextUsableControl) {
  Start();
  EXPECT_EQ(seen.refreshes, 1);
  // The setting names "?Prompt", which is control 1, and the focus moves on to control 2.
  EXPECT_EQ(driver.Focus(), 2);  // the prompt takes no focus: its entry does
  driver.Post("GainFocus");
  EXPECT_EQ(seen.refreshes, 2);
}

TEST_F(WindowProcedureTest, RightClickShowsTheControlsTipButNotOnExcludedOrTiplessControls) {
  // The tip window lives above the core: here a stand-in records the hand-over.
  std::vector<std::string> asked;
  runtime::RegisterProcedure(kTipWindowProcedure, [&asked] {
    asked = {TipProcedureName.str(), TipControlName.str(), TipControlType.str()};
  });
  Start();
  driver.Key("?Name", "MouseRight");
  driver.ChoosePopup("Hilfe!");
  // The window does receive the AlertKey event, but with the key code already set to 0.
  EXPECT_EQ(seen.alertKeyCodes, std::vector<int>{0});  // the click goes no further
  EXPECT_EQ(asked, (std::vector<std::string>{"Testfenster", "?Name", "ENTRY"}));

  driver.UseWindow("TEST$WINDOW");
  driver.Key("?List", "MouseRight");  // control 4 is left out: no popup, no event
  EXPECT_FALSE(driver.PendingModal());
  driver.Key("?Prompt", "MouseRight");  // alerted, but prompts carry no tip
  driver.ChoosePopup("Hilfe!");
  EXPECT_EQ(driver.Popups().size(), 2u);
  // Two entries for three right clicks: "?Name" and "?Prompt" are alerted, the excluded "?List" is
  // not.
  EXPECT_EQ(seen.alertKeyCodes, (std::vector<int>{0, 0}));
  const auto threads = driver.ThreadNames();
  // Both popups were chosen but just one tip window thread started, the one for "?Name".
  EXPECT_EQ(std::count(threads.begin(), threads.end(), "TipWindow"), 1);
  runtime::RegisterProcedure(kTipWindowProcedure, {});
}

TEST(FirstFocusTest, UnusableControlsPassTheFocusOn) {
  ui::WindowDef def = TestWindowDef("FOCUS$WINDOW");
  def.controls[1].disabled = true;  // the entry
  const ui::Window w(def);
  struct Case {
    FirstFocus setting;
    int control;
  };
  // The setting may be a number or a name. From 1 the search passes the prompt and the disabled
  // entry and stops at button 3, while the list at 4 is usable as it is. Both 0 and an unknown
  // name give 0, meaning no control.
  for (const Case& c : {Case{1, 3}, Case{std::string("?Prompt"), 3}, Case{4, 4}, Case{0, 0},
                        Case{std::string("?Missing"), 0}}) {
    EXPECT_EQ(FirstFocusControl(w, c.setting), c.control);
  }
}

}  // namespace
}  // namespace lrd
