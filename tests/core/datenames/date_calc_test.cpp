#include "core/datenames/date_calc.h"

#include <gtest/gtest.h>

#include "core/datenames/date_names.h"
#include "platform/text/day.h"

namespace lrd {
namespace {

using text::MakeDate;

TEST(DaysInMonthTest, LeapYearsAndRanges) {
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2004), 29);
  EXPECT_EQ(DaysInMonth(12, 2099), 31);
  EXPECT_EQ(DaysInMonth(4, 1801), 30);
  EXPECT_EQ(DaysInMonth(13, 2000), 0);
  EXPECT_EQ(DaysInMonth(0, 2000), 0);
  EXPECT_EQ(DaysInMonth(1, 1800), 0);
  EXPECT_EQ(DaysInMonth(1, 2100), 0);
}

TEST(FirstOfMonthTest, AnyDayOfTheMonth) {
  EXPECT_EQ(FirstOfMonth(MakeDate(2, 29, 2000)), MakeDate(2, 1, 2000));
  EXPECT_EQ(FirstOfMonth(MakeDate(1, 1, 1801)), MakeDate(1, 1, 1801));
  EXPECT_EQ(FirstOfMonth(0), 0);
}

TEST(DayOfYearTest, OwnOrGivenYear) {
  EXPECT_EQ(DayOfYear(MakeDate(12, 31, 2000), 0, 1), 366);
  EXPECT_EQ(DayOfYear(MakeDate(3, 1, 1999), 0, 1), 60);
  EXPECT_EQ(DayOfYear(MakeDate(1, 2, 2001), 2000, 0), 368);
  EXPECT_EQ(DayOfYear(MakeDate(12, 31, 1999), 2000, 0), 0);
}

struct WeekCase {
  int month, day, year;
  std::uint8_t first;
  int week;
};

class WeekOfYearTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekOfYearTest, Number) {
  const auto& c = GetParam();
  EXPECT_EQ(WeekOfYear(MakeDate(c.month, c.day, c.year), c.first), c.week)
      << c.day << "." << c.month << "." << c.year << " first " << int(c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, WeekOfYearTest,
    ::testing::Values(
        // 2015 begins on a Thursday: 1 January is in week 1 (Monday first).
        WeekCase{1, 1, 2015, 1, 1}, WeekCase{1, 4, 2015, 1, 1}, WeekCase{1, 5, 2015, 1, 2},
        // 2015 ends on a Thursday: its last week holds 31 December, week 53.
        WeekCase{12, 31, 2015, 1, 53},
        // 2008 ends on a Wednesday: that week's Thursday is in January, so it counts as 53.
        WeekCase{12, 29, 2008, 1, 53}, WeekCase{12, 31, 2008, 1, 53},
        // 1 January 2010 (a Friday) belongs to the last week of 2009.
        WeekCase{1, 1, 2010, 1, 53}, WeekCase{1, 4, 2010, 1, 1},
        WeekCase{1, 1, 2011, 1, 52},
        // Sunday first: the week of 1 January 2015 has its Wednesday in 2014.
        WeekCase{1, 3, 2015, 0, 53}, WeekCase{1, 4, 2015, 0, 1},
        // The range ends: the week of 1 January 1801 has its middle day in 1800.
        WeekCase{1, 1, 1801, 0, 53}, WeekCase{1, 1, 1801, 1, 1}, WeekCase{12, 31, 2099, 1, 53}));

TEST(WeekOfYearSetting, TenTakesTheLibrarySetting) {
  SetFirstWeekday(1);
  EXPECT_EQ(WeekOfYear(MakeDate(1, 3, 2015), 10), 1);
  SetFirstWeekday(0);
  EXPECT_EQ(WeekOfYear(MakeDate(1, 3, 2015), 10), 53);
  SetFirstWeekday(7);  // ignored
  EXPECT_EQ(GetFirstWeekday(), 0);
}

TEST(CalendarCellIndexTest, TransposesTheGrid) {
  EXPECT_EQ(CalendarCellIndex(2, 1), 8);
  EXPECT_EQ(CalendarCellIndex(8, 1), 2);
  EXPECT_EQ(CalendarCellIndex(7, 1), 43);
  EXPECT_EQ(CalendarCellIndex(49, 1), 49);
  EXPECT_EQ(CalendarCellIndex(1, 1), 1);
  for (int cell = 1; cell <= 49; ++cell) {
    EXPECT_EQ(CalendarCellIndex(cell, 0), cell);
    EXPECT_EQ(CalendarCellIndex(CalendarCellIndex(cell, 1), 1), cell);
  }
}

}  // namespace
}  // namespace lrd
