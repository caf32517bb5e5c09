// The alarm's driver script in docs/ still passes, headless (its screenshot aside): the
// alarm rings at its minute and is answered, then the rollover moves the fixed date.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "household/calendar/alarm_check.h"
#include "household/calendar/appointment_rows.h"
#include "platform/testing/script.h"
#include "platform/text/day.h"
#include "tests/household/calendar_store.h"

namespace lrd {
namespace {

using text::MakeDate;

// The script runs against two prepared rows, an appointment on 3 December 2025 at 10:30 and an
// event over the turn of the year; MakeDate takes month, day, year. The alarm record is reset
// before the script and again after it, so a rung alarm carries over neither into the run nor out
// of it.
TEST(AlarmScript, RingsAnswersAndRollsTheYearOn) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  TermineRecord appointment;
  appointment.TerminNr = 1;
  appointment.Datum = MakeDate(12, 3, 2025);
  appointment.AlarmZeit = text::MakeTime(10, 30, 0);
  appointment.Betreff = "Zahnarzt";
  appointment.Priorität = 1;
  CompleteRow(appointment, kAppointmentStatus);
  testing::StoreCalendarRow(appointment);
  TermineRecord event;
  event.TerminNr = 2;
  event.Datum = MakeDate(12, 31, 2025);
  event.DatumBis = MakeDate(1, 1, 2026);
  event.Betreff = "Silvester";
  event.Priorität = 1;
  event.FixDatum = 1;
  CompleteRow(event, kEventStatus);
  testing::StoreCalendarRow(event);
  ResetAlarmRecord();

  std::ifstream script(LARIDO_SOURCE "/docs/images/alarm.drive");
  ASSERT_TRUE(script);
  std::ostringstream out, err;
  // Returns true for a line whose first word is "screenshot", which keeps the run headless; the
  // empty check must come first because words[0] is read next.
  const auto screenshots = [](const std::vector<std::string>& words, std::ostream&) {
    return !words.empty() && words[0] == "screenshot";
  };
  EXPECT_EQ(testing::RunScript(script, out, err, screenshots), 0) << err.str() << out.str();
  const auto rows = testing::StoredCalendarRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].OK, 1);
  EXPECT_EQ(rows[1].Datum, MakeDate(12, 31, 2026));
  // Both ends move by one year each, so a span across New Year stays whole: 31.12.2025 to 1.1.2026
  // becomes 31.12.2026 to 1.1.2027.
  EXPECT_EQ(rows[1].DatumBis, MakeDate(1, 1, 2027));
  ResetAlarmRecord();
}

}  // namespace
}  // namespace lrd
