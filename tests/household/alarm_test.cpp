// The alarm: the check of one timer tick, which appointments ring and how often, and the
// alarm window that shows one of them.
#include "household/calendar/alarm_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "appointment_store.h"
#include "calendar_store.h"
#include "core/store/appointment_files.h"
#include "household/calendar/show_termin.h"
#include "platform/runtime/thread_globals.h"
#include "platform/testing/driver.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

using text::MakeDate;
using text::MakeTime;
using Titles = std::vector<std::string>;

// 3 December 2025 (a function: a constant would be made before the date tables).
text::Day TheDay() { return MakeDate(12, 3, 2025); }

struct Row {
  int number;
  text::Day date;
  text::Time alarm;
  const char* subject;
  int status = 1;
  int done = 0;
};

void Store(const Row& r) {
  testing::StoreEntry(
      {.number = r.number, .status = r.status, .date = r.date, .subject = r.subject, .done = r.done, .alarm = r.alarm});
}

// The stored appointment of that number, as "date|alarm|done|subject".
std::string Stored(int number) {
  for (const TermineRecord& r : testing::StoredCalendarRows())
    if (r.TerminNr == number)
      return text::Format(static_cast<std::int64_t>(r.Datum), "@D06.") + "|" +
             text::Format(static_cast<std::int64_t>(r.AlarmZeit), "@T1") + "|" + std::to_string(r.OK) + "|" +
             std::string(text::TrimRight(r.Betreff.view()));
  return "<none>";
}

class AlarmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    ResetAlarmRecord();
  }
  void TearDown() override { ResetAlarmRecord(); }
  // One timer tick's check at that time of today.
  void CheckAt(int hour, int minute, int second) {
    text::SetTestClock(TheDay(), MakeTime(hour, minute, second));
    driver.Start(CheckTerminAlarm, "CheckTerminAlarm");
  }
  Titles Alarms() const {
    Titles out;
    for (const std::string& t : driver.WindowTitles())
      if (t.starts_with("Aktueller Termin")) out.push_back(t);
    return out;
  }
  testing::Driver driver;
};

TEST_F(AlarmTest, RingsInItsMinuteOnlyWhenNotDone) {
  struct Case {
    int hour, minute, second;
    bool rings;
  } cases[] = {{10, 29, 59, false}, {10, 30, 0, true}, {10, 30, 10, true}, {10, 30, 59, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.minute) + ":" + std::to_string(c.second));
    std::filesystem::remove("LD.db");
    ResetAlarmRecord();
    Store({1, TheDay(), MakeTime(10, 30, 0), "Zahnarzt"});
    Store({2, TheDay(), MakeTime(10, 30, 0), "Erledigt schon", 1, 1});
    Store({3, TheDay(), 0, "Ereignis heute", 0});
    Store({4, TheDay(), 0, "Ohne Alarm"});
    Store({5, TheDay() + 1, MakeTime(10, 30, 0), "Morgen"});
    CheckAt(c.hour, c.minute, c.second);
    EXPECT_EQ(Alarms(), c.rings ? Titles{"Aktueller Termin  (Zahnarzt)"} : Titles{});
    for (const std::string& t : Alarms()) {
      driver.UseWindow(t);
      driver.Press("?Cancel");
    }
  }
}

// Several of one minute all ring, each once, whatever order they were entered in; a
// second tick of the minute rings none again, but one saved after the first tick does.
TEST_F(AlarmTest, EveryAppointmentOfTheMinuteRingsOnce) {
  Store({1, TheDay(), MakeTime(10, 30, 40), "Später"});
  Store({2, TheDay(), MakeTime(10, 30, 0), "Früher"});
  CheckAt(10, 30, 5);
  EXPECT_EQ(driver.ThreadNames(), (Titles{"CheckTerminAlarm", "ShowTermin", "ShowTermin"}));
  Titles two = Alarms();
  std::sort(two.begin(), two.end());
  EXPECT_EQ(two, (Titles{"Aktueller Termin  (Früher)", "Aktueller Termin  (Später)"}));
  Store({3, TheDay(), MakeTime(10, 30, 0), "Nachgetragen"});
  CheckAt(10, 30, 50);
  EXPECT_EQ(Alarms().size(), 3u);
  EXPECT_EQ(Alarms().back(), "Aktueller Termin  (Nachgetragen)");
  CheckAt(10, 31, 35);
  EXPECT_EQ(Alarms().size(), 3u);
}

// A tick that could not run is caught up by the next one of the same day; a new day
// starts from its first minute.
TEST_F(AlarmTest, AMissedTickIsCaughtUp) {
  Store({1, TheDay(), MakeTime(10, 30, 0), "Verpasst"});
  Store({2, TheDay(), MakeTime(10, 31, 0), "Jetzt"});
  Store({3, TheDay() + 1, MakeTime(0, 0, 30), "Mitternacht"});
  CheckAt(10, 29, 40);
  EXPECT_EQ(Alarms(), Titles{});
  CheckAt(10, 31, 10);
  EXPECT_EQ(Alarms().size(), 2u);
  text::SetTestClock(TheDay() + 1, MakeTime(0, 0, 40));
  driver.Start(CheckTerminAlarm, "CheckTerminAlarm");
  EXPECT_EQ(Alarms().size(), 3u);
}

// The clock moves on while a check reads it: a check the hundredth before midnight looks
// at that minute of that day, not at the next day's alarms (which would ring now and not
// at their minute) nor at the first minute of the day ending.
TEST_F(AlarmTest, ACheckAtMidnightTakesDateAndTimeFromOneReading) {
  Store({1, TheDay(), MakeTime(0, 0, 0), "Früh"});
  Store({2, TheDay(), MakeTime(23, 59, 0), "Spät"});
  Store({3, TheDay() + 1, MakeTime(10, 0, 0), "Morgen"});
  text::SetTestClock(TheDay(), MakeTime(23, 59, 59, 99), 1);
  driver.Start(CheckTerminAlarm, "CheckTerminAlarm");
  EXPECT_EQ(Alarms(), Titles{"Aktueller Termin  (Spät)"});
}

TEST_F(AlarmTest, TheAlarmWindowSavesWhatTheUserChanged) {
  Store({1, TheDay(), MakeTime(10, 30, 0), "Zahnarzt"});
  CheckAt(10, 30, 10);
  driver.UseWindow("Aktueller Termin  (Zahnarzt)");
  EXPECT_EQ(driver.Text("?TER:AlarmZeit"), "10:30");
  EXPECT_EQ(driver.Text("?TER:Datum"), "3.12.2025");
  driver.Type("?TER:AlarmZeit", "10:45");
  driver.Press("?OK");
  EXPECT_EQ(Alarms(), Titles{});
  EXPECT_EQ(driver.WindowTitles(), Titles{});
  EXPECT_EQ(Stored(1), "03.12.2025|10:45|0|Zahnarzt");
  // The new alarm time rings again; marked done it rings no more.
  CheckAt(10, 45, 20);
  ASSERT_EQ(Alarms(), Titles{"Aktueller Termin  (Zahnarzt)"});
  driver.UseWindow("Aktueller Termin  (Zahnarzt)");
  driver.Check("?TER:OK");
  driver.Press("?OK");
  EXPECT_EQ(Stored(1), "03.12.2025|10:45|1|Zahnarzt");
}

TEST_F(AlarmTest, AnAlarmTimeOrPriorityOutOfRangeIsRefused) {
  Store({1, TheDay(), MakeTime(10, 30, 0), "Zahnarzt"});
  CheckAt(10, 30, 10);
  driver.UseWindow("Aktueller Termin  (Zahnarzt)");
  driver.Type("?TER:AlarmZeit", "25:10");
  EXPECT_EQ(driver.Beeps(), 1);
  EXPECT_EQ(driver.Text("?TER:AlarmZeit"), "10:30");
  driver.Type("?TER:Priorität", "4");
  const auto box = driver.PendingModal();
  ASSERT_TRUE(box);
  EXPECT_EQ(std::get<ui::MessageBoxRequest>(box->request).text, "The value of TER:Priorität must be between 1 and 3.");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Text("?TER:Priorität"), "1");
  driver.Press("?OK");
  EXPECT_EQ(Stored(1), "03.12.2025|10:30|0|Zahnarzt");
}

TEST_F(AlarmTest, TheAlarmWindowOnlyChanges) {
  for (int request : {1, 3}) {
    driver.Start([request] {
      RequestCode = request;
      ShowTermin();
    });
    const auto box = driver.PendingModal();
    ASSERT_TRUE(box);
    EXPECT_EQ(std::get<ui::MessageBoxRequest>(box->request).caption, "Invalid Request");
    driver.AnswerMessage("OK");
    EXPECT_EQ(driver.WindowTitles(), Titles{});
  }
}

}  // namespace
}  // namespace lrd
