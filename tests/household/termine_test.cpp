// The appointment window through the driver: the date state, its calendar, the period
// tabs, the settings and the report start.
#include "household/calendar/termine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/report/report_handover.h"
#include "platform/os/ini.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/procedures.h"
#include "platform/testing/driver.h"
#include "platform/text/day.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

using text::MakeDate;

// What the stand-in report read at its start.
struct ReportSeen {
  // Counts the starts, so that a report started twice is noticed as well as one that never ran.
  int starts = 0;
  std::int32_t tab = 0, date = 0, year = 0, weekYear = 0;
  int week = 0, month = 0;
};
ReportSeen seen;

class TermineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // copy_file throws when the target already exists, so each test needs a working folder that
    // has no DATETIME file yet.
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    seen = {};
  }
  void Open() {
    // Tests that need certain INI settings write them before calling this, since the window shows
    // them as soon as it is open.
    driver.Start(Termine, "Termine");
    driver.UseWindow("Termine und Ereignisse");
  }
  std::string Tip(const char* use) {
    // The tooltip is read straight from the window object, which the program's threads also use,
    // so the lock is held while searching. The result is empty when the window is not open.
    runtime::LockScope lock;
    for (ui::Window* w : ui::OpenWindows())
      if (w->Label() == "TERMINE$WINDOW") return w->Find(use)->tip;
    return "";
  }
  // Finds the control that shows the given day in the current month, or an empty name if there is
  // none. The result holds just until the month changes, so tests call it again for each press.
  std::string ButtonOf(int day) {
    for (int r = 1; r <= 7; ++r)
      for (int c = 1; c <= 7; ++c) {
        const std::string use = "?Row" + std::to_string(r) + "Col" + std::to_string(c);
        // Hidden cells are passed over first, because std::stoi throws on a text that is not a
        // number.
        if (!driver.Hidden(use) && std::stoi(driver.Text(use)) == day) return use;
      }
    return "";
  }
  testing::Driver driver;
};

// Today is 1 January 2025 here, a Wednesday in week 1. With no appointments stored, Insert is open
// but Change is not.
TEST_F(TermineTest, OpensOnTodayWithTheDayTabAndNothingListed) {
  Open();
  EXPECT_EQ(driver.Text("?Month"), "Januar");
  EXPECT_EQ(driver.Text("?Year"), "2025");
  EXPECT_EQ(driver.Text("?TabTTag"), "1.01.2025");
  EXPECT_EQ(driver.Text("?TabTWoche"), "1 KW");
  EXPECT_EQ(driver.Text("?TabTMonat"), "Januar");
  EXPECT_EQ(driver.Text("?TabTJahr"), "2025");
  EXPECT_EQ(Tip("?TabTWoche"), "Termine der 1 Kalenderwoche");
  EXPECT_EQ(driver.Text("?FilterMessage"), "Termine am Mittwoch, 1.01.2025");
  EXPECT_EQ(driver.Rows("?List").size(), 0u);
  EXPECT_TRUE(driver.Enabled("?Insert"));
  EXPECT_FALSE(driver.Enabled("?Change")) << "nothing to change";
  EXPECT_TRUE(driver.Enabled("?Button79")) << "the appointment report is there";
  EXPECT_EQ(driver.Focus(), 1) << "the month back button";
  driver.Press("?Close");
  EXPECT_FALSE(driver.Running());
}

TEST_F(TermineTest, PeriodTabsFollowTheDateOnTheShownSheet) {
  Open();
  driver.ChooseTab("?TabTWoche");
  // 31 January 2025 is a Friday in week 5. It is chosen because February has no 31st, so the next
  // step has to shorten the day to 28 February, in week 9.
  driver.Press(ButtonOf(31));
  EXPECT_EQ(driver.Text("?FilterMessage"), "Termine der 5 Kalenderwoche in 2025");
  driver.Press("?MonthForward");
  EXPECT_EQ(driver.Text("?TabTTag"), "28.02.2025") << "the day is cut to February";
  EXPECT_EQ(driver.Text("?TabTWoche"), "9 KW");
  driver.ChooseTab("?TabTMonat");
  EXPECT_EQ(driver.Text("?FilterMessage"), "Termine des Monats Februar in 2025");

  // Days picked on the tasks tab change no list until a dated tab is shown again, on
  // the period tab the other sub-sheet shows.
  driver.ChooseTab("Aufgaben");
  driver.Press(ButtonOf(3));
  driver.ChooseTab("Ereignisse");
  // The events sheet opens on tab 3, the month, because that was the last period chosen on the
  // appointments sheet.
  EXPECT_EQ(driver.Value("?SheetEreigniss"), 3);
  EXPECT_EQ(driver.Text("?FilterMessage:2"), "Ereignisse des Monats Februar in 2025");
  EXPECT_EQ(driver.Text("?TabETag"), "3.02.2025");
  driver.ChooseTab("?TabEJahr");
  EXPECT_EQ(driver.Text("?FilterMessage:2"), "Ereignisse des Jahres 2025");
  driver.ChooseTab("?TabEWoche");
  // Up goes back one week, from Monday 3 February to Monday 27 January, and so from week 6 to week
  // 5 and into the month before.
  driver.Key(ButtonOf(3), "Up");
  EXPECT_EQ(driver.Text("?TabEWoche"), "5 KW");
  EXPECT_EQ(driver.Text("?FilterMessage:2"), "Ereignisse der 5 Kalenderwoche in 2025");
  driver.ChooseTab("Termine");
  // The choice carries over in the other direction too: the week, tab 2, was chosen on the events
  // sheet and now shows on the appointments sheet.
  EXPECT_EQ(driver.Value("?SheetTermine"), 2);
  EXPECT_EQ(driver.Text("?FilterMessage"), "Termine der 5 Kalenderwoche in 2025");
  driver.Press("?Close");
}

TEST_F(TermineTest, NavigationKeepsTheDateInTheRange) {
  Open();
  driver.Type("?Year", "2099");
  driver.ChooseEntry("?Month", "Dezember");
  EXPECT_EQ(driver.Text("?TabTTag"), "1.12.2099");
  // December 2099 is the end of the range. A month on, a year on and the typed year 1800 are each
  // refused with one beep, which makes the three counted below, and the year field goes back to
  // 2099.
  driver.Press("?MonthForward");
  driver.Press("?YearForward");
  driver.Type("?Year", "1800");
  EXPECT_EQ(driver.Beeps(), 3);
  EXPECT_EQ(driver.Text("?TabTTag"), "1.12.2099");
  EXPECT_EQ(driver.Text("?Year"), "2099");
  driver.Press("?Close");
}

TEST_F(TermineTest, SettingsAreSharedWithThePickerAndImmediateReturnEndsTheWindow) {
  // Both values are unusable on purpose: 9 is no weekday, and "x" is no number and reads as 0.
  os::PutIni("Dativon", "StartDay", "9", "LRD.INI");
  os::PutIni("Dativon", "DayDown", "x", "LRD.INI");
  Open();
  EXPECT_EQ(driver.Text("?Top1"), "Mo") << "a start day out of range reads as Monday";
  driver.ChooseTab("Einstellungen");
  EXPECT_EQ(driver.Text("?StartDayStr"), "Montag");
  EXPECT_EQ(driver.Value("?DayDown"), 0);
  // Saving is switched on before the settings are changed, and the checks below then find both
  // changes in the INI file. Sunday is stored as 0.
  driver.Check("?SaveInINI");
  driver.ChooseEntry("?StartDayStr", "Sonntag");
  EXPECT_EQ(driver.Ini("LRD.INI", "Dativon", "StartDay"), "0");
  EXPECT_EQ(driver.Text("?Top1"), "So");
  driver.Check("?ImmRet");
  EXPECT_EQ(driver.Ini("LRD.INI", "Dativon", "ImmediateReturn"), "1");
  driver.ChooseTab("Termine");
  // With immediate return on, choosing a day is enough to end the window, so this test does not
  // press Close.
  driver.Press(ButtonOf(9));
  EXPECT_FALSE(driver.Running()) << "a day click ends the window";
  EXPECT_NE(driver.Ini("LRD.INI", "Termine", "Width"), "") << "its placement was saved";
}

TEST_F(TermineTest, TheReportGetsThePeriodAsItWasAtItsStart) {
  const runtime::Procedure report = runtime::FindProcedure("TERMINREPORT");
  runtime::RegisterProcedure("TERMINREPORT", [] {
    ++seen.starts;
    seen.tab = ReportTab;
    seen.date = ReportDate;
    seen.week = ReportWeek;
    seen.month = ReportMonth;
    seen.year = ReportYear;
    seen.weekYear = ReportWeekYear;
  });
  Open();
  EXPECT_TRUE(driver.Enabled("?Button79"));
  driver.ChooseTab("?TabTMonat");
  // 30 January 2025 lies in week 5, so day, week and month have different numbers and a mix-up
  // between them would show.
  driver.Press(ButtonOf(30));
  {
    // The window goes on to another date before the report thread has run.
    runtime::LockScope lock;
    for (ui::Window* w : ui::OpenWindows())
      if (w->Label() == "TERMINE$WINDOW") {
        // Both events are queued under one hold of the lock, the print button first. The window
        // therefore handles the step to 2026 right after it starts the report, and the values the
        // report reads must still be those of 2025.
        w->Post(ui::ev::Accepted, w->NumberOf("?Button79"));
        w->Post(ui::ev::Accepted, w->NumberOf("?YearForward"));
      }
  }
  // Nothing may be compared before both events are handled and the report thread has run, since
  // that thread fills the record of what was seen.
  driver.WaitIdle();
  EXPECT_EQ(driver.Text("?TabTJahr"), "2026");
  EXPECT_EQ(seen.starts, 1);
  EXPECT_EQ(seen.tab, 3);
  EXPECT_EQ(seen.date, MakeDate(1, 30, 2025));
  EXPECT_EQ(seen.week, 5);
  EXPECT_EQ(seen.month, 1);
  EXPECT_EQ(seen.year, 2025);
  EXPECT_EQ(seen.weekYear, 2025);
  driver.Press("?Close");
  runtime::RegisterProcedure("TERMINREPORT", report);
}

}  // namespace
}  // namespace lrd
