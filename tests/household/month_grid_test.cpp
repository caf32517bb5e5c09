/*
 * Builds the texts of a month calendar for chosen dates and compares day cells, week numbers,
 * weekday heads and hidden flags with the real calendar. The grid is a flat array of 49 cells,
 * seven rows of seven, so row r and column c, counted from 1, sit at index (r - 1) * 7 + c - 1.
 * Weeks run along the rows unless DayDown turns the grid and puts them in the columns. The fixture
 * prepares the date names and the first weekday before each test.
 */
#include "household/calendar/month_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datenames/date_names.h"
#include "platform/text/day.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

using text::MakeDate;

// The filled cells as "cell:day" from the first to the last.
std::string Filled(const MonthGridTexts& g) {
  std::string out;
  for (int n = 0; n < 49; ++n)
    if (!g.cells[n].empty()) out += std::to_string(n + 1) + ":" + std::string(text::Trim(g.cells[n])) + " ";
  return out;
}

std::string Weeks(const MonthGridTexts& g) {
  std::string out;
  for (const std::string& w : g.weeks) out += "[" + w + "]";
  return out;
}

class MonthGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDateNames();
    SetFirstWeekday(1);
  }
};

TEST_F(MonthGridTest, FebruaryStartingOnTheFirstWeekdayFillsFourRowsAndShowsNoEmptyWeek) {
  // 1 February 2021 is a Monday, so the 28 days end exactly at index 27 and row five holds no day.
  const MonthGridTexts g = BuildMonthGrid(MakeDate(2, 10, 2021), {.StartDay = 1});
  EXPECT_EQ(g.cells[0], " 1");
  EXPECT_EQ(g.cells[27], "28");
  EXPECT_TRUE(g.cells[28].empty());
  // The week texts count on to 10 although rows five and six are empty; the sideHidden flags mark
  // those numbers as not shown.
  EXPECT_EQ(Weeks(g), "[ 5][ 6][ 7][ 8][ 9][10][]");
  EXPECT_TRUE(g.sideHidden[4]) << "no week 9 beside an empty row";
  EXPECT_TRUE(g.sideHidden[5]);
  EXPECT_TRUE(g.sideHidden[6]);
  EXPECT_EQ(text::TrimRight(g.weekdays[0]), "Mo");
  EXPECT_EQ(text::TrimRight(g.weekdays[6]), "Su");
}

TEST_F(MonthGridTest, AMonthStartingOnTheLastWeekdayReachesRowSix) {
  const MonthGridTexts g = BuildMonthGrid(MakeDate(1, 1, 2023), {.StartDay = 1});
  EXPECT_EQ(Filled(g).substr(0, 4), "7:1 ");
  // The 1st is a Sunday at index 6, so the 31st lands at 6 + 30 = 36.
  EXPECT_EQ(g.cells[36], "31");
  EXPECT_TRUE(g.cells[37].empty());
  EXPECT_FALSE(g.sideHidden[5]);
  EXPECT_TRUE(g.sideHidden[6]);
  EXPECT_EQ(Weeks(g), "[52][ 1][ 2][ 3][ 4][ 5][]") << "1 January 2023 lies in the old year's week 52";
}

TEST_F(MonthGridTest, WeekNumbersAcrossTheYearEnd) {
  EXPECT_EQ(Weeks(BuildMonthGrid(MakeDate(1, 20, 2021), {.StartDay = 1})), "[53][ 1][ 2][ 3][ 4][ 5][]");
  EXPECT_EQ(Weeks(BuildMonthGrid(MakeDate(12, 1, 2020), {.StartDay = 1})), "[49][50][51][52][53][54][]")
      << "the rows count on without wrapping";
}

TEST_F(MonthGridTest, SundayFirstPutsASundayFirstInCellOne) {
  const MonthGridTexts g = BuildMonthGrid(MakeDate(1, 15, 2023), {.StartDay = 0});
  EXPECT_EQ(g.cells[0], " 1");
  EXPECT_EQ(text::TrimRight(g.weekdays[0]), "Su");
  EXPECT_EQ(text::TrimRight(g.weekdays[6]), "Sa");
}

TEST_F(MonthGridTest, DaysDownTheColumnsPutWeeksOnTop) {
  const MonthGridTexts g = BuildMonthGrid(MakeDate(1, 1, 2023), {.DayDown = 1, .StartDay = 1});
  EXPECT_EQ(g.cells[42], " 1") << "Sunday is row 7 of column 1";
  EXPECT_EQ(g.cells[1], " 2") << "Monday of the second week: row 1, column 2";
  EXPECT_EQ(g.cells[8], " 3") << "Tuesday of the second week: row 2, column 2";
  EXPECT_EQ(g.cells[5], "30") << "Monday of the sixth week";
  EXPECT_FALSE(g.topHidden[5]);
  EXPECT_TRUE(g.topHidden[6]);
  for (bool hidden : g.sideHidden) EXPECT_FALSE(hidden);
}

}  // namespace
}  // namespace lrd
