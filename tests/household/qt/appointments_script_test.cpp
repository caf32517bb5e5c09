// The appointment lists' driver script in docs/ still passes, headless (its screenshot
// aside): what it enters is stored, the appointment answered done and the event moved on.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "household/calendar/alarm_check.h"
#include "platform/testing/script.h"
#include "platform/text/day.h"
#include "tests/household/calendar_store.h"

namespace lrd {
namespace {

using text::MakeDate;

TEST(AppointmentsScript, EntersAnAppointmentAnEventAndATaskAndSeesThemInEveryPeriod) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  ResetAlarmRecord();
  std::ostringstream out, err;
  EXPECT_EQ(testing::RunScriptWithoutScreenshots(LARIDO_SOURCE "/docs/images/appointments.drive", out, err), 0)
      << err.str() << out.str();
  const auto rows = testing::StoredCalendarRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Status, 1);
  EXPECT_EQ(rows[0].OK, 1);
  EXPECT_EQ(rows[1].Status, 0);
  EXPECT_EQ(rows[1].Datum, MakeDate(12, 31, 2026));
  EXPECT_EQ(rows[1].DatumBis, MakeDate(1, 1, 2027));
  EXPECT_EQ(rows[2].Status, 2);
  ResetAlarmRecord();
}

}  // namespace
}  // namespace lrd
