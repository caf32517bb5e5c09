/*
 * Checks date arithmetic on day numbers: steps by days, months and years, the choice of a month,
 * and the numbering of weeks and months. Two tables feed parameterised tests, one row per case
 * with the date and the expected results, and a plain test covers day steps and month choice. The
 * functions answer 0 for a step they refuse, so a table row can state a refusal as a zero target.
 * The edge rows fix the range of dates from 1801 to the end of 2099.
 */
#include "household/calendar/calendar_dates.h"

#include <gtest/gtest.h>

#include "core/datenames/date_calc.h"
#include "core/datenames/date_names.h"
#include "platform/text/day.h"

namespace lrd {
namespace {

using text::MakeDate;

struct Step {
  int d, m, y;
  // A row uses one of the two: a years value other than 0 wins and months is then ignored.
  int months, years;
  int toD, toM, toY;  // 0: the step is refused
};

class DateStepTest : public ::testing::TestWithParam<Step> {};

TEST_P(DateStepTest, CutsTheDayToTheTargetMonthAndStaysInTheRange) {
  const Step s = GetParam();
  const std::int32_t from = MakeDate(s.m, s.d, s.y);
  const std::int32_t to = s.years ? AddYears(from, s.years) : AddMonths(from, s.months);
  EXPECT_EQ(to, s.toD ? MakeDate(s.toM, s.toD, s.toY) : 0);
}

// Going 25 months back from 10.5.2000 gives 10.4.1998: two years to May 1998 and one month more.
// 30.11.2099 may still step forward, while 31.12.2099 would land in 2100 and is refused.
INSTANTIATE_TEST_SUITE_P(Steps, DateStepTest,
                         ::testing::Values(Step{31, 3, 2023, -1, 0, 28, 2, 2023}, Step{31, 3, 2024, -1, 0, 29, 2, 2024},
                                           Step{31, 1, 2023, 1, 0, 28, 2, 2023}, Step{15, 1, 2023, -1, 0, 15, 12, 2022},
                                           Step{15, 12, 2023, 1, 0, 15, 1, 2024}, Step{29, 2, 2024, 0, 1, 28, 2, 2025},
                                           Step{31, 12, 2099, 1, 0, 0, 0, 0}, Step{15, 1, 1801, -1, 0, 0, 0, 0},
                                           Step{1, 6, 2099, 0, 1, 0, 0, 0}, Step{1, 1, 1801, 0, -1, 0, 0, 0},
                                           Step{30, 11, 2099, 1, 0, 30, 12, 2099}, Step{10, 5, 2000, -25, 0, 10, 4, 1998}));

TEST(DateStep, DaysAndMonthChoicesStayInTheRange) {
  EXPECT_EQ(AddDays(MakeDate(12, 31, 2099), 1), 0);
  EXPECT_EQ(AddDays(MakeDate(1, 1, 1801), -7), 0);
  EXPECT_EQ(AddDays(MakeDate(2, 28, 2023), 1), MakeDate(3, 1, 2023));
  // The day is cut by the length of the target month: 31 becomes 29, as 2024 is a leap year.
  EXPECT_EQ(WithMonth(MakeDate(1, 31, 2023), 2, 2024), MakeDate(2, 29, 2024));
  EXPECT_EQ(WithMonth(MakeDate(1, 31, 2023), 13, 2023), 0);
  EXPECT_EQ(WithMonth(MakeDate(1, 31, 2023), 2, 2100), 0);
  // No date in gives no date out, even though month and year are valid.
  EXPECT_EQ(WithMonth(0, 2, 2023), 0);
}

struct Counter {
  int d, m, y;
  int week, weekYear, weekCounter, monthCounter;
};

class WeekCounterTest : public ::testing::TestWithParam<Counter> {
 protected:
  // The first weekday is a setting outside the calls' arguments, so each case sets it. With 1 the
  // week starts on Monday: Sunday 3.1.1999 still belongs to week 53 of 1998, and 4.1.1999 opens
  // week 1.
  void SetUp() override { SetFirstWeekday(1); }
};

TEST_P(WeekCounterTest, CountsTheWeekInTheYearItBelongsTo) {
  const Counter c = GetParam();
  const std::int32_t date = MakeDate(c.m, c.d, c.y);
  EXPECT_EQ(WeekOfYear(date, 10), c.week);
  EXPECT_EQ(WeekYear(date), c.weekYear);
  // The expected counter gives every year 53 places from 1996 on: week 53 of 1997 is 53 + 53 =
  // 106. A year of 52 weeks leaves a gap, so 1430 is followed by 1432 at the start of 2023.
  EXPECT_EQ(WeekCounter(date), c.weekCounter);
  // Months count by the calendar date, not by the week's year: January 1996 is 1, so 1.1.1999 is
  // already 37 while its week still counts to 1998. June 1995 gives -12 + 6 = -6.
  EXPECT_EQ(MonthCounter(date), c.monthCounter);
}

// The event example from 30.12.1997 to 02.01.1998, the week from 28.12.1998 to
// 03.01.1999 (one week, one counter on both sides of the year end), New Year's Days in
// the old year's last week, and years before 1996.
INSTANTIATE_TEST_SUITE_P(
    Weeks, WeekCounterTest,
    ::testing::Values(Counter{30, 12, 1997, 53, 1997, 106, 24}, Counter{2, 1, 1998, 1, 1998, 107, 25},
                      Counter{28, 12, 1998, 53, 1998, 159, 36}, Counter{31, 12, 1998, 53, 1998, 159, 36},
                      Counter{1, 1, 1999, 53, 1998, 159, 37}, Counter{3, 1, 1999, 53, 1998, 159, 37},
                      Counter{4, 1, 1999, 1, 1999, 160, 37}, Counter{1, 1, 2021, 53, 2020, 1325, 301},
                      Counter{4, 1, 2021, 1, 2021, 1326, 301}, Counter{1, 1, 2023, 52, 2022, 1430, 325},
                      Counter{2, 1, 2023, 1, 2023, 1432, 325}, Counter{1, 1, 1996, 1, 1996, 1, 1},
                      Counter{15, 6, 1995, 24, 1995, -29, -6}));

}  // namespace
}  // namespace lrd
