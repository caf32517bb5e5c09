// The date picker through the driver, as a form's calendar button calls it.
#include "household/calendar/calendar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/datenames/date_names.h"
#include "platform/os/ini.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/thread_globals.h"
#include "platform/testing/driver.h"
#include "platform/text/day.h"
#include "platform/text/text.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

using text::MakeDate;

// The variables a calling form would own. The last two are filled after the picker returns, so
// done shows that its window has really ended.
struct Call {
  std::int32_t date = 0;
  std::int32_t endDate = 0;
  std::vector<std::int32_t> dates;
  int response = 0;
  bool done = false;
};

class CalendarPickerTest : public ::testing::Test {
 protected:
  // The German month and weekday names come from this file in the working directory. copy_file
  // throws when the target exists, so a test must start in a directory without it.
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }

  // Opens the picker as a form would and returns while it may still be open, which is why the mode
  // is captured by value. The end date is passed for modes that start with "Period", the list of
  // dates for "SomeDates" alone; otherwise the picker gets nullptr.
  void Pick(std::int32_t date, std::string mode = "OneDate") {
    call.date = date;
    driver.Start([this, mode] {
      Calendar(call.date, 10, 20, 12, 0, 0, mode, mode.starts_with("Period") ? &call.endDate : nullptr,
               mode == "SomeDates" ? &call.dates : nullptr);
      // Read inside the started function, straight after the picker returns, before other code can
      // set it again.
      call.response = ResponseCode;
      call.done = true;
    });
  }
  // The day buttons that show bold, as "day" texts.
  std::vector<std::string> Marked(bool underlined = false) {
    // The lock is held during the whole walk, as the references point into the live window.
    runtime::LockScope lock;
    std::vector<std::string> out;
    for (const ui::Control& c : ui::OpenWindows().back()->Controls())
      if (c.use.starts_with("?Row") && !c.hidden && c.fontWeight == 700 && (!underlined || c.underline))
        out.emplace_back(text::Trim(c.caption));
    return out;
  }
  // The day button that shows the day of the month.
  std::string ButtonOf(int day) {
    // The place of a day in the grid changes with the month and the settings, so the button is
    // found by its caption. Captions are padded, as in " 1", hence the trim. The result is empty
    // when no visible button shows the day.
    runtime::LockScope lock;
    for (const ui::Control& c : ui::OpenWindows().back()->Controls())
      if (c.use.starts_with("?Row") && !c.hidden && text::Trim(c.caption) == std::to_string(day)) return c.use;
    return "";
  }
  // Names the control with the focus in the last open window; there must be one.
  std::string FocusUse() {
    runtime::LockScope lock;
    const ui::Window& w = *ui::OpenWindows().back();
    return w[w.Focus()].use;
  }

  // Stands before the driver, so it is destroyed after it: the started function writes its results
  // here through the fixture's pointer.
  Call call;
  testing::Driver driver;
};

TEST_F(CalendarPickerTest, ZeroStartsOnTodayAndCancelGivesZeroBack) {
  Pick(0);
  driver.UseWindow("CALENDAR$WINDOW");
  // The test clock stands on 1 January 2025.
  EXPECT_EQ(driver.Title(), "1.01.2025");
  EXPECT_EQ(driver.Text("?Month"), "Januar");
  EXPECT_EQ(driver.Text("?Year"), "2025");
  EXPECT_EQ(Marked(), std::vector<std::string>{"1"});
  EXPECT_EQ(driver.Text("?Top1"), "Mo");
  // The side column shows the week number while the weekdays run along the top.
  EXPECT_EQ(driver.Text("?Side1"), " 1");
  EXPECT_EQ(FocusUse(), ButtonOf(1)) << "the keyboard starts on the picked day";
  // With Monday first, Wednesday 1 January sits in column 3 of row 1, so the same column one row
  // down is the 8th.
  driver.Press("?Row2Col3");
  EXPECT_EQ(Marked(), std::vector<std::string>{"8"});
  driver.Press("?Cancel");
  ASSERT_TRUE(call.done);
  // Cancel gives back the 0 that came in, neither today nor the 8th picked meanwhile.
  EXPECT_EQ(call.date, 0);
  EXPECT_EQ(call.response, 2);
}

TEST_F(CalendarPickerTest, APickedDayGoesBackThroughClose) {
  Pick(MakeDate(3, 15, 2024));
  driver.Press(ButtonOf(20));
  EXPECT_EQ(driver.Title(), "20.03.2024");
  driver.Press("?Close");
  ASSERT_TRUE(call.done);
  EXPECT_EQ(call.date, MakeDate(3, 20, 2024));
  EXPECT_EQ(call.response, 1);
}

TEST_F(CalendarPickerTest, TheCloseBoxTakesNothing) {
  Pick(MakeDate(3, 15, 2024));
  driver.Press(ButtonOf(20));
  // Closing the window by its box acts as Cancel: the 20th is dropped and the response is 2.
  driver.CloseWindow();
  ASSERT_TRUE(call.done);
  EXPECT_EQ(call.date, MakeDate(3, 15, 2024));
  EXPECT_EQ(call.response, 2);
}

TEST_F(CalendarPickerTest, MonthAndYearStepsKeepTheDayInTheMonthAndTheDateInTheRange) {
  Pick(MakeDate(1, 31, 2024));
  driver.Press("?MonthForward");
  EXPECT_EQ(driver.Title(), "29.02.2024");
  EXPECT_EQ(driver.Text("?Month"), "Februar");
  // 2025 has no 29 February, so the day is cut once more.
  driver.Press("?YearForward");
  EXPECT_EQ(driver.Title(), "28.02.2025");
  // The cut day is not remembered: December shows the 28th, not the 31st the picker started with.
  driver.ChooseEntry("?Month", "Dezember");
  EXPECT_EQ(driver.Title(), "28.12.2025");
  driver.Press("?MonthForward");
  EXPECT_EQ(driver.Title(), "28.01.2026");
  EXPECT_EQ(driver.Text("?Year"), "2026");
  driver.ChooseEntry("?Year", "2030");
  EXPECT_EQ(driver.Title(), "28.01.2030");
  for (int i = 0; i < 6; ++i) driver.Press("?YearForward");
  EXPECT_EQ(driver.Text("?Year"), "2036") << "a year beyond the list still shows";
  // 2100 lies beyond the range, so the date stays and the entry returns to the year in force.
  driver.Type("?Year", "2100");
  EXPECT_EQ(driver.Title(), "28.01.2036");
  EXPECT_EQ(driver.Text("?Year"), "2036");
  driver.Type("?Year", "zwei");
  EXPECT_EQ(driver.Title(), "28.01.2036");
  // The first year of the range is still accepted; the two steps back from its January are not.
  driver.Type("?Year", "1801");
  EXPECT_EQ(driver.Title(), "28.01.1801");
  driver.Press("?MonthBack");
  driver.Press("?YearBack");
  EXPECT_EQ(driver.Title(), "28.01.1801");
  // One beep for each refusal: 2100, "zwei", the month step back and the year step back.
  EXPECT_EQ(driver.Beeps(), 4);
}

TEST_F(CalendarPickerTest, TheKeyboardMovesByDayWeekAndMonthAndEnterTakesTheDay) {
  Pick(MakeDate(3, 15, 2024));
  driver.Key(ButtonOf(15), "Right");
  // Later keys go to whichever button has the focus, because a move takes the focus along. Right
  // leads from 15 to 16, and Down adds a week: 23.
  driver.Key(FocusUse(), "Down");
  EXPECT_EQ(driver.Title(), "23.03.2024");
  EXPECT_EQ(FocusUse(), ButtonOf(23));
  driver.Key(FocusUse(), "PgDn");
  EXPECT_EQ(driver.Title(), "23.04.2024");
  // Up and Left undo the first two moves within April: 23 to 16 to 15.
  driver.Key(FocusUse(), "Up");
  driver.Key(FocusUse(), "Left");
  EXPECT_EQ(driver.Title(), "15.04.2024");
  driver.Key(FocusUse(), "PgUp");
  driver.Key(FocusUse(), "PgUp");
  EXPECT_EQ(driver.Title(), "15.02.2024");
  EXPECT_EQ(FocusUse(), ButtonOf(15));
  // Enter on a day ends the picker with response 1, without a press of Close.
  driver.Key(FocusUse(), "Enter");
  ASSERT_TRUE(call.done);
  EXPECT_EQ(call.date, MakeDate(2, 15, 2024));
  EXPECT_EQ(call.response, 1);
}

TEST_F(CalendarPickerTest, SettingsChangeTheGridAndAreSavedOnlyWhileSavingIsOn) {
  Pick(MakeDate(1, 10, 2023));
  driver.ChooseTab("Einstellungen");
  driver.ChooseEntry("?StartDayStr", "Sonntag");
  EXPECT_EQ(driver.Ini("LRD.INI", "Dativon", "StartDay"), "") << "saving is off";
  driver.Check("?SaveInINI");
  // Switching saving on also writes the start day that was chosen while it was off.
  EXPECT_EQ(driver.Ini("LRD.INI", "Dativon", "StartDay"), "0");
  EXPECT_EQ(driver.Ini("LRD.INI", "Dativon", "SaveProperties"), "1");
  driver.Check("?DayDown");
  EXPECT_EQ(driver.Ini("LRD.INI", "Dativon", "DayDown"), "1");
  driver.ChooseTab("Kalender");
  EXPECT_EQ(driver.Text("?Row1Col1"), " 1") << "1 January 2023, a Sunday, heads the first column";
  EXPECT_EQ(driver.Text("?Side1"), "So");
  // The seven weekdays now run down the side and each column is a week. A month touches at most
  // six weeks, so the seventh heading has no use.
  EXPECT_TRUE(driver.Hidden("?Top7"));
  driver.ChooseTab("Einstellungen");
  // Check toggles the box, so this second call switches saving off.
  driver.Check("?SaveInINI");
  EXPECT_EQ(driver.Ini("LRD.INI", "Dativon", "SaveProperties"), "1") << "switching saving off is not saved";
  driver.Check("?ImmRet");
  // The box has changed in the window, but the file keeps the value written while saving was on.
  // The second opening below reads that 0.
  EXPECT_EQ(driver.Ini("LRD.INI", "Dativon", "ImmediateReturn"), "0");
  driver.ChooseTab("Kalender");
  driver.Press("?Close");
  ASSERT_TRUE(call.done);

  // Resets done as well, so that the first run's end cannot pass for the second's.
  call = Call{};
  Pick(MakeDate(1, 10, 2023));
  driver.ChooseTab("Einstellungen");
  EXPECT_EQ(driver.Value("?SaveInINI"), 1);
  EXPECT_EQ(driver.Value("?DayDown"), 1);
  EXPECT_EQ(driver.Value("?ImmRet"), 0);
  EXPECT_EQ(driver.Text("?StartDayStr"), "Sonntag");
  driver.CloseWindow();
}

TEST_F(CalendarPickerTest, ImmediateReturnEndsWithTheClickedDay) {
  // Must be written before the picker opens for this run to follow it.
  os::PutIni("Dativon", "ImmediateReturn", "1", "LRD.INI");
  Pick(MakeDate(5, 2, 2024));
  // The click alone ends the picker; no Close follows.
  driver.Press(ButtonOf(9));
  ASSERT_TRUE(call.done);
  EXPECT_EQ(call.date, MakeDate(5, 9, 2024));
  EXPECT_EQ(call.response, 1);
}

TEST_F(CalendarPickerTest, APeriodIsTwoClicksAndCloseBeforeAnyKeepsTheDate) {
  Pick(MakeDate(5, 2, 2024), "Period");
  // The first click sets the start and the second the end. The days between are marked too, so 6
  // and 8 show 6, 7 and 8.
  driver.Press(ButtonOf(6));
  driver.Press(ButtonOf(8));
  EXPECT_EQ(Marked(true), (std::vector<std::string>{"6", "7", "8"}));
  driver.Press("?Close");
  ASSERT_TRUE(call.done);
  EXPECT_EQ(call.date, MakeDate(5, 6, 2024));
  EXPECT_EQ(call.endDate, MakeDate(5, 8, 2024));

  call = Call{};
  // The trailing blank is deliberate input: this mode must also work as a period.
  Pick(MakeDate(5, 2, 2024), "Period ");
  // Paging to June picks no day, so Close confirms the date passed in, not one in June.
  driver.Press("?MonthForward");
  driver.Press("?Close");
  ASSERT_TRUE(call.done);
  EXPECT_EQ(call.date, MakeDate(5, 2, 2024));
  EXPECT_EQ(call.response, 1);
}

TEST_F(CalendarPickerTest, SeveralDatesToggleOnEachClick) {
  // The picker replaces what the caller's list held: the date from 2000 is not among the results.
  call.dates = {MakeDate(1, 1, 2000)};
  Pick(MakeDate(5, 2, 2024), "SomeDates");
  // The second click on 9 takes it out again, which leaves 3 and 20.
  for (int day : {9, 3, 9, 20}) driver.Press(ButtonOf(day));
  EXPECT_EQ(Marked(true), (std::vector<std::string>{"3", "20"}));
  driver.Press("?Close");
  ASSERT_TRUE(call.done);
  EXPECT_EQ(call.dates, (std::vector<std::int32_t>{MakeDate(5, 3, 2024), MakeDate(5, 20, 2024)}));
}

TEST_F(CalendarPickerTest, AMissingDateNameFileShowsTheStopBoxAndIgnoreGoesOnInEnglish) {
  std::filesystem::remove("DATETIME");
  // Sets up the names again now that the file is gone, so the picker has to report it missing.
  InitDateNames();
  Pick(MakeDate(5, 2, 2024));
  ASSERT_TRUE(driver.PendingModal());
  driver.AnswerMessage("Ignore");
  driver.UseWindow("CALENDAR$WINDOW");
  // The title needs no names and keeps its numeric form; only the month's name turns English.
  EXPECT_EQ(driver.Title(), "2.05.2024");
  EXPECT_EQ(driver.Text("?Month"), "May");
  driver.Press("?Close");
  EXPECT_TRUE(call.done);
}

TEST_F(CalendarPickerTest, ADateOutsideTheRangeStartsOnTodayAndCancelGivesItBack) {
  Pick(-5);
  driver.UseWindow("CALENDAR$WINDOW");
  EXPECT_EQ(driver.Title(), "1.01.2025");
  driver.Press("?Cancel");
  ASSERT_TRUE(call.done);
  // The value comes back as it was passed, even though the picker itself had to start on another
  // date.
  EXPECT_EQ(call.date, -5);
}

}  // namespace
}  // namespace lrd
