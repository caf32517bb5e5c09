/*
 * Checks how the calendar's settings are read from and written to LRD.INI. A table puts one text
 * under all four keys and compares what comes back, so each row shows how the switches and the
 * start day treat the same text. A second test writes through the settings code and reads the
 * result again.
 */
#include "household/calendar/calendar_settings.h"

#include <gtest/gtest.h>

#include "platform/os/ini.h"

namespace lrd {
namespace {

struct IniCase {
  const char* value;  // written to every key; nullptr: no key
  CalendarSettings read;
};

class CalendarSettingsTest : public ::testing::TestWithParam<IniCase> {};

TEST_P(CalendarSettingsTest, ReadsOnlyValuesInRange) {
  const IniCase c = GetParam();
  if (c.value) {
    for (const char* key : {"SaveProperties", "DayDown", "ImmediateReturn", "StartDay"})
      ASSERT_TRUE(os::PutIni("Dativon", key, c.value, "LRD.INI"));
  }
  const CalendarSettings s = ReadCalendarSettings();
  EXPECT_EQ(s.SaveProperties, c.read.SaveProperties);
  EXPECT_EQ(s.DayDown, c.read.DayDown);
  EXPECT_EQ(s.ImmediateReturn, c.read.ImmediateReturn);
  EXPECT_EQ(s.StartDay, c.read.StartDay);
}

// A switch reads any number other than 0 as 1 and a word as 0. The start day keeps 0 to 6 and
// falls back to 1 otherwise, so "7" gives 1, 1, 1, 1. An empty value reads like a missing key.
INSTANTIATE_TEST_SUITE_P(Values, CalendarSettingsTest,
                         ::testing::Values(IniCase{nullptr, {0, 0, 0, 1}}, IniCase{"0", {0, 0, 0, 0}},
                                           IniCase{"1", {1, 1, 1, 1}}, IniCase{"6", {1, 1, 1, 6}},
                                           IniCase{"7", {1, 1, 1, 1}}, IniCase{"-3", {1, 1, 1, 1}},
                                           IniCase{"Montag", {0, 0, 0, 0}}, IniCase{" 2 ", {1, 1, 1, 2}},
                                           IniCase{"99999999999999999999", {0, 0, 0, 0}}, IniCase{"", {0, 0, 0, 1}}));

TEST(CalendarSettingsWrite, WritesTheFourKeysOnlyWhileSavingIsOn) {
  SaveCalendarSettingsIfWanted({.SaveProperties = 0, .DayDown = 1, .StartDay = 3});
  // The fallback text comes back only if the key was not written.
  EXPECT_EQ(os::GetIni("Dativon", "DayDown", "missing", "LRD.INI"), "missing");
  SaveCalendarSettingsIfWanted({.SaveProperties = 1, .DayDown = 1, .ImmediateReturn = 0, .StartDay = 3});
  const CalendarSettings s = ReadCalendarSettings();
  EXPECT_EQ(s.SaveProperties, 1);
  EXPECT_EQ(s.DayDown, 1);
  EXPECT_EQ(s.ImmediateReturn, 0);
  EXPECT_EQ(s.StartDay, 3);
}

}  // namespace
}  // namespace lrd
