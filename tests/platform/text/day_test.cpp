/*
 * Checks day numbers, times of day and the settable clock against known values. A date is a count
 * of days in which 1 January 1801 is 4, and a time is a count of hundredths of a second in which
 * midnight is 1; in both, 0 stands for no value. Fixed dates anchor the count, and a walk through
 * the whole range then proves that the parts and the number agree. The clock cases build on both,
 * since they compare with MakeDate and MakeTime.
 */
#include "platform/text/day.h"

#include <gtest/gtest.h>

#include "platform/text/clock.h"

namespace lrd::text {
namespace {

struct DateCase {
  int m, d, y;
  Day day;
};

TEST(Day, KnownDaysBothWays) {
  // 28 February 1900 and 1 March 1900 are neighbours, 36221 and 36222, because 1900 has no leap
  // day.
  const DateCase cases[] = {
      {1, 1, 1801, 4},        {12, 31, 2099, 109211}, {1, 1, 1900, 36163},
      {2, 28, 1900, 36221},   {3, 1, 1900, 36222},    {2, 29, 2000, 72746},
      {1, 1, 2000, 72687},    {12, 31, 1899, 36162},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeDate(c.m, c.d, c.y), c.day) << c.d << "." << c.m << "." << c.y;
    EXPECT_EQ(Year(c.day), c.y);
    EXPECT_EQ(Month(c.day), c.m);
    EXPECT_EQ(DayOfMonth(c.day), c.d);
  }
  EXPECT_EQ(FirstDay, MakeDate(1, 1, 1801));
  EXPECT_EQ(LastDay, MakeDate(12, 31, 2099));
}

TEST(Day, EveryDayOfTheRangeRoundTrips) {
  int weekday = 4;  // 1 January 1801 was a Thursday
  for (Day d = FirstDay; d <= LastDay; ++d) {
    // ASSERT stops at the first mismatch; one early error would otherwise be reported for up to
    // 109208 days.
    ASSERT_EQ(MakeDate(Month(d), DayOfMonth(d), Year(d)), d);
    ASSERT_EQ(Weekday(d), weekday);
    weekday = (weekday + 1) % 7;
  }
  EXPECT_EQ(Weekday(MakeDate(6, 2, 2024)), 0);  // a Sunday
}

TEST(Day, DateCarriesOverflowingDaysAndMonths) {
  EXPECT_EQ(MakeDate(2, 30, 2023), MakeDate(3, 2, 2023));
  EXPECT_EQ(MakeDate(2, 30, 2024), MakeDate(3, 1, 2024));
  EXPECT_EQ(MakeDate(2, 29, 2023), MakeDate(3, 1, 2023));
  EXPECT_EQ(MakeDate(13, 1, 2023), MakeDate(1, 1, 2024));
  EXPECT_EQ(MakeDate(14, 31, 2023), MakeDate(3, 2, 2024));  // 31 Jan + 1 month
  // Day 0 is the day before the 1st, so it lands on the last day of February.
  EXPECT_EQ(MakeDate(3, 0, 2024), MakeDate(2, 29, 2024));
  EXPECT_EQ(MakeDate(0, 15, 2024), MakeDate(12, 15, 2023));
  EXPECT_EQ(MakeDate(1, 366, 2023), MakeDate(1, 1, 2024));
}

TEST(Day, OutsideTheRangeIsNoDate) {
  EXPECT_EQ(MakeDate(12, 31, 1800), 0);
  EXPECT_EQ(MakeDate(1, 1, 2100), 0);
  // The limit applies after the carry: 32 December 2099 would be 1 January 2100.
  EXPECT_EQ(MakeDate(12, 32, 2099), 0);
  EXPECT_EQ(MakeDate(1, 0, 1801), 0);
  EXPECT_EQ(MakeDate(1, 1, -2000000000), 0);
  EXPECT_EQ(MakeDate(2000000000, 1, 2000), 0);
  for (Day d : {0, 3, LastDay + 1, -5}) {
    EXPECT_FALSE(IsValidDay(d));
    EXPECT_EQ(Year(d), 0);
    EXPECT_EQ(Month(d), 0);
    EXPECT_EQ(DayOfMonth(d), 0);
  }
}

TEST(Day, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(4, 2023), 30);
  EXPECT_EQ(DaysInMonth(12, 2023), 31);
  EXPECT_EQ(DaysInMonth(13, 2023), 0);
}

TEST(Time, PartsAndLimits) {
  EXPECT_EQ(MakeTime(0, 0, 0), 1);
  // A day has 24 * 60 * 60 * 100 = 8640000 hundredths; counting from 1 makes the last one equal to
  // TimePerDay.
  EXPECT_EQ(MakeTime(23, 59, 59, 99), TimePerDay);
  const Time t = MakeTime(13, 45, 30, 7);
  EXPECT_EQ(Hour(t), 13);
  EXPECT_EQ(Minute(t), 45);
  EXPECT_EQ(Second(t), 30);
  EXPECT_EQ(Hundredths(t), 7);
  EXPECT_EQ(MakeTime(24, 0, 0), 0);
  EXPECT_EQ(MakeTime(1, 60, 0), 0);
  EXPECT_EQ(MakeTime(-1, 0, 0), 0);
  EXPECT_EQ(Hour(0), 0);
  EXPECT_FALSE(IsValidTime(0));
  EXPECT_FALSE(IsValidTime(TimePerDay + 1));
}

TEST(Clock, TestClockAdvancesOverMidnight) {
  SetTestClock(MakeDate(12, 31, 2023), MakeTime(23, 59, 59, 50));
  EXPECT_EQ(Today(), MakeDate(12, 31, 2023));
  AdvanceTestClock(60);
  EXPECT_EQ(Today(), MakeDate(1, 1, 2024));
  // 23:59:59.50 plus 60 hundredths is 10 hundredths past midnight, and the date moves along.
  EXPECT_EQ(ClockTime(), MakeTime(0, 0, 0, 10));
  AdvanceTestClock(-20);
  EXPECT_EQ(Today(), MakeDate(12, 31, 2023));
  EXPECT_EQ(ClockTime(), MakeTime(23, 59, 59, 90));
  AdvanceTestClock(int64_t{TimePerDay} * 3);
  EXPECT_EQ(Today(), MakeDate(1, 3, 2024));
  // The test clock outlives this test, so it is switched off before the next one runs.
  UseSystemClock();
  EXPECT_TRUE(IsValidDay(Today()));
  EXPECT_TRUE(IsValidTime(ClockTime()));
}

}  // namespace
}  // namespace lrd::text
