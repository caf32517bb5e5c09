/*
 * Checks month and weekday name lookups, by number and by date, against the shared DateNames
 * tables. Each test calls InitDateNames first, because the last one overwrites a month name in
 * that shared state.
 */
#include "core/datenames/date_names.h"

#include <gtest/gtest.h>

#include "platform/text/day.h"

namespace lrd {
namespace {

TEST(DateNamesTest, EnglishDefaults) {
  InitDateNames();
  EXPECT_EQ(MonthName(1, 0), "Januari");
  EXPECT_EQ(MonthName(12, 1), "Dec");
  EXPECT_EQ(WeekdayName(1, 1), "Su");
  EXPECT_EQ(WeekdayName(4, 0), "Wednesday");
  EXPECT_EQ(DateNames.zodiac[9], "Capricorn");
  EXPECT_EQ(DateNames.dayParts[3], "evening");
}

TEST(DateNamesTest, NamesOfDates) {
  InitDateNames();
  // 1 January 1801 was a Thursday.
  EXPECT_EQ(WeekdayNameOfDate(text::FirstDay, 0), "Thursday");
  EXPECT_EQ(WeekdayNameOfDate(text::MakeDate(3, 14, 2021), 1), "Su");
  EXPECT_EQ(MonthNameOfDate(text::MakeDate(7, 4, 1999), 0), "Juli");
  EXPECT_EQ(MonthNameOfDate(text::MakeDate(7, 4, 1999), 1), "Jul");
  EXPECT_EQ(MonthNameOfDate(0, 0), "");
}

TEST(DateNamesTest, LongNamesCutToTen) {
  InitDateNames();
  DateNames.months[8] = "Septembermonat!";
  // The lookup by number cuts to ten characters, "Septembermonat!" to "Septemberm"; the lookup by
  // date returns the stored name whole.
  EXPECT_EQ(MonthName(9, 0), "Septemberm");
  EXPECT_EQ(MonthNameOfDate(text::MakeDate(9, 1, 2000), 0), "Septembermonat!");
  EXPECT_EQ(MonthName(13, 0), "");
  EXPECT_EQ(WeekdayName(0, 1), "");
}

}  // namespace
}  // namespace lrd
