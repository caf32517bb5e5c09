// The monthly cash statement as the cash book starts it: its pages read back as text.
#include "household/cashbook/kassenbuchreport.h"

#include <gtest/gtest.h>

#include "cash_store.h"
#include "report_pages.h"
#include "core/report/report_handover.h"
#include "platform/text/day.h"

namespace lrd::testing {
namespace {

using text::MakeDate;

// Starts the statement as the cash book does and reads the preview as text. After Run the progress
// window is open if the month has bookings; each driver.Pass(1) then works off a further batch
// until the preview replaces it.
class CashStatementTest : public ReportPagesTest {
 protected:
  void Run(int month) {
    // The month is handed over in a global and not as an argument, so it has to be set before the
    // report starts.
    ReportCashMonth = static_cast<std::uint8_t>(month);
    driver.Start(KASSENBUCHREPORT, "report");
  }
};

// Today is 1 January 2025 on the test clock.
TEST_F(CashStatementTest, IncomeThenExpenseByCategoryInDateOrderWithExactSubTotals) {
  // Numbers, dates and categories are mixed on purpose. Number 2 of 3 January must print before
  // number 1 of 20 January, and "Essen" before "Strom" although Strom has the lower booking
  // number. The sums are 2500.10 + 0.20 = 2,500.30 for income and 12.35 + 0.30 = 12.65 for
  // expense.
  const std::vector<Booking> bookings = {
      {.number = 1, .date = MakeDate(1, 20, 2025), .type = 1, .category = "Lohn", .amount = "2500.10", .text = "Januar"},
      {.number = 2, .date = MakeDate(1, 3, 2025), .type = 1, .category = "Lohn", .amount = "0.20", .text = "Zinsen"},
      {.number = 3, .date = MakeDate(1, 5, 2025), .type = 2, .category = "Strom", .amount = "0.10", .text = "Rest"},
      {.number = 4, .date = MakeDate(1, 7, 2025), .type = 2, .category = "Essen", .amount = "12.35", .text = "Markt"},
      {.number = 5, .date = MakeDate(1, 2, 2025), .type = 2, .category = "Strom", .amount = "0.20", .text = "Abschlag"},
      // Left out: another month, last year's January, and a January date of another year
      // whose stored year says this one.
      {.number = 6, .date = MakeDate(2, 1, 2025), .type = 2, .category = "Strom", .amount = "9", .text = "Februar"},
      {.number = 7, .date = MakeDate(1, 9, 2024), .type = 2, .category = "Strom", .amount = "9", .text = "Vorjahr"},
      {.number = 8, .date = MakeDate(1, 9, 2023), .type = 2, .category = "Strom", .amount = "9", .text = "Alt",
       .storedYear = 2025},
  };
  for (const Booking& b : bookings) StoreBooking(b);
  Run(1);
  EXPECT_EQ(driver.Title(), "Generating Report");
  EXPECT_EQ(driver.Text("?Progress:PctText"), "  3% Completed");  // one of the estimated 30 read
  // One pass is enough, as a pass prints up to 25 bookings and only five belong to this month.
  driver.Pass(1);
  ASSERT_EQ(driver.Title(), "Vorschau Kassenbuch-Report");
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 1");
  // Each line gives the kind, left, top, width and height, then the text. The heading and the page
  // number come first, then the groups from top to bottom. Booking rows are 230 high, so Lohn's
  // boxes start at 2446 and 2676, each with its text 31 lower. A category's first row starts 190
  // below its name, a sub-total 50 below the last row.
  EXPECT_EQ(Shown(),
            "text 1000 1000 1300 167 Kassenbuch Stand :\n"
            "text 2300 1000 1000 167 1.01.2025\n"
            "text 1000 1230 6000 219 Kassenbuchabrechnung Januar/2025\n"
            "box 1000 1500 6000 260\n"
            "text 1052 1546 1100 167 Eintrag Nr.\n"
            "text 2250 1546 1000 167 Datum\n"
            "text 3400 1546 2000 167 Bemerkung\n"
            "text 5600 1546 1300 167 Betrag\n"
            "text 6250 9000 698 167 Seite    1\n"
            "text 1000 1976 3000 190 Einnahmen\n"
            "text 1300 2256 3000 167 Lohn\n"
            "box 1000 2446 6000 230\n"
            "text 1052 2477 1100 167 2\n"
            "text 2250 2477 1000 167 03.01.2025\n"
            "text 3400 2477 2000 167 Zinsen\n"
            "text 5600 2477 1300 167 0.20\n"
            "box 1000 2676 6000 230\n"
            "text 1052 2707 1100 167 1\n"
            "text 2250 2707 1000 167 20.01.2025\n"
            "text 3400 2707 2000 167 Januar\n"
            "text 5600 2707 1300 167 2,500.10\n"
            "text 3400 2956 1600 167 Zwischensumme :\n"
            "text 5600 2956 1300 167 2,500.30\n"
            "box 1000 3236 6000 280\n"
            "text 1052 3286 800 167 Summe:\n"
            "text 1900 3286 2000 167 Einnahmen\n"
            "text 5600 3286 1300 167 2,500.30\n"
            "text 1000 3666 3000 190 Ausgaben\n"
            "text 1300 3946 3000 167 Essen\n"
            "box 1000 4136 6000 230\n"
            "text 1052 4167 1100 167 4\n"
            "text 2250 4167 1000 167 07.01.2025\n"
            "text 3400 4167 2000 167 Markt\n"
            "text 5600 4167 1300 167 12.35\n"
            "text 3400 4416 1600 167 Zwischensumme :\n"
            "text 5600 4416 1300 167 12.35\n"
            "text 1300 4706 3000 167 Strom\n"
            "box 1000 4896 6000 230\n"
            "text 1052 4927 1100 167 5\n"
            "text 2250 4927 1000 167 02.01.2025\n"
            "text 3400 4927 2000 167 Abschlag\n"
            "text 5600 4927 1300 167 0.20\n"
            "box 1000 5126 6000 230\n"
            "text 1052 5157 1100 167 3\n"
            "text 2250 5157 1000 167 05.01.2025\n"
            "text 3400 5157 2000 167 Rest\n"
            "text 5600 5157 1300 167 0.10\n"
            "text 3400 5406 1600 167 Zwischensumme :\n"
            "text 5600 5406 1300 167 0.30\n"  // 0.2 + 0.1 in binary floating point is not 0.3
            "box 1000 5686 6000 280\n"
            "text 1052 5736 800 167 Summe:\n"
            "text 1900 5736 2000 167 Ausgaben\n"
            "text 5600 5736 1300 167 12.65\n");
  driver.CloseWindow();
  // Closing the preview has to end the report too, with no progress window left behind.
  EXPECT_TRUE(driver.WindowTitles().empty());
}

TEST_F(CashStatementTest, SumsBeyondABookingsPictureWidenAndStayExactToTheCent) {
  // Eleven bookings of 99,999.99: 1,099,999.89, which single precision makes .88.
  for (int i = 1; i <= 11; ++i)
    StoreBooking({.number = i, .date = MakeDate(3, i, 2025), .type = 2, .category = "Haus", .amount = "99999.99"});
  Run(3);
  driver.Pass(1);
  ASSERT_EQ(driver.Title(), "Vorschau Kassenbuch-Report");
  const std::string page = Shown();
  EXPECT_NE(page.find("Kassenbuchabrechnung März/2025\n"), std::string::npos) << page;
  // The height follows from the rows: the first starts at 2446, eleven rows of 230 end at 4976,
  // and the sub-total is 50 lower at 5026. The total of the type follows 330 further down at 5356,
  // as on the page of the first test.
  EXPECT_NE(page.find("Zwischensumme :\ntext 5600 5026 1300 167 1,099,999.89\n"), std::string::npos) << page;
  EXPECT_NE(page.find("Ausgaben\ntext 5600 5356 1300 167 1,099,999.89\n"), std::string::npos) << page;
  // No number may have turned into # signs for want of room.
  EXPECT_EQ(page.find("#"), std::string::npos) << page;
  driver.CloseWindow();
}

TEST_F(CashStatementTest, SixtyBookingsShowFullProgressFromTheThirtiethOnAndRunOverThreePages) {
  for (int i = 1; i <= 60; ++i)
    StoreBooking({.number = i, .date = MakeDate(1, 1 + i % 28, 2025), .type = 1 + i % 2, .category = "K",
                  .amount = "1.01"});
  // Odd numbers are expenses and even ones income, thirty of each. The days stay within 1 to 28,
  // so number 29 shares 2 January with number 1.
  Run(1);
  // The share is reckoned against the fixed estimate of 30, not the sixty bookings stored: 1 of 30
  // is 3 percent.
  EXPECT_EQ(driver.Text("?Progress:PctText"), "  3% Completed");
  driver.Pass(1);  // 25 printed, the 26th read
  // 26 of 30 is 86.7, cut down to 86.
  EXPECT_EQ(driver.Text("?Progress:PctText"), " 86% Completed");
  // Now 50 are printed and the 51st is read, which is more than the estimate; the display stops at
  // 100 while the report is still running.
  driver.Pass(1);
  EXPECT_EQ(driver.Text("?Progress:PctText"), "100% Completed");
  EXPECT_EQ(driver.Title(), "Generating Report");
  // The third pass prints the last ten and opens the preview.
  driver.Pass(1);
  ASSERT_EQ(driver.Title(), "Vorschau Kassenbuch-Report");
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 3");
  driver.Press("?Last");
  const std::string last = Shown();
  EXPECT_NE(last.find("Seite    3\n"), std::string::npos) << last;
  // Expenses come after income, so their total has to be on the last page.
  EXPECT_NE(last.find("Ausgaben\ntext 5600"), std::string::npos) << last;
  EXPECT_NE(last.find(" 30.30\n"), std::string::npos) << last;  // thirty times 1.01
  driver.CloseWindow();
}

TEST_F(CashStatementTest, AnEmptyMonthOrAMonthNoCashBookHandsOverPrintsNothing) {
  StoreBooking({.number = 1, .date = MakeDate(2, 4, 2025), .type = 1, .category = "Lohn", .amount = "1"});
  // Month 1 is a real month without bookings, as the only one is in February; 0 and 13 are no
  // months at all. Each run has to end by itself without a window or message, or the next could
  // not start cleanly.
  for (int month : {1, 0, 13}) {
    Run(month);
    EXPECT_TRUE(driver.WindowTitles().empty()) << month;
    EXPECT_TRUE(driver.Messages().empty()) << month;
  }
}

}  // namespace
}  // namespace lrd::testing
