// The calendar's driver script in docs/ still passes, headless (its screenshot aside): an
// appointment, an event over the year's end and a task entered and listed, the alarm
// rung and answered, the rollover run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "household/calendar/alarm_check.h"
#include "platform/testing/script.h"
#include "platform/text/day.h"
#include "tests/household/appointment_store.h"

namespace lrd {
namespace {

TEST(AppointmentsScript, EntersListsRingsAndRollsTheYearOn) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  ResetAlarmRecord();
  std::ifstream script(LARIDO_SOURCE "/docs/images/appointments.drive");
  ASSERT_TRUE(script);
  std::ostringstream out, err;
  const auto screenshots = [](const std::vector<std::string>& words, std::ostream&) {
    return !words.empty() && words[0] == "screenshot";
  };
  EXPECT_EQ(testing::RunScript(script, out, err, screenshots), 0) << err.str() << out.str();
  EXPECT_EQ(testing::StoredEntries(), (std::vector<std::string>{"1|1|3.12.2025|-|Zahnarzt|1|1|0",
                                                                "2|0|30.12.2026|2.01.2027|Jahreswechsel|1|0|0",
                                                                "3|2|-|-|Fenster putzen|1|0|0"}));
  ResetAlarmRecord();
}

}  // namespace
}  // namespace lrd
