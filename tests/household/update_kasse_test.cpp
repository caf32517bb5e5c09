// The booking form as the cash book calls it.
#include "household/cashbook/update_kasse.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cash_store.h"
#include "core/store/cash_files.h"
#include "household/cashbook/cash_categories.h"
#include "platform/testing/driver.h"
#include "platform/text/day.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;
using text::MakeDate;

// Runs the booking form through the driver and compares the stored bookings as text rows. SetUp
// provides the date file and three categories; Call then starts the form with request 1 for a new
// booking, 2 for a change or 3 for a delete. Its callback fills the record KAS, either read from
// the store or blank. Once the form ends, call.response holds 1 if it was carried out and 2 if it
// was cancelled. When the category form or calculator opens on top, the driver's next steps go to
// that window.
class UpdateKasseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // copy_file throws when the target exists, so every test needs a working folder without a
    // DATETIME file.
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    // Type 1 belongs to the radio button Einnahme and type 2 to Ausgabe. Type 3 gets no category,
    // which a later test relies on, and Auto is stored after Miete so that a sorted list can be
    // told from the order of storing.
    StoreCashCategory(1, "Gehalt");
    StoreCashCategory(2, "Miete");
    StoreCashCategory(2, "Auto");
    // The category form is called by its name from the drop list.
    (void)&UpdateKassenKategorie;
  }
  // Calls the form as the cash book does; a change or delete reads the booking first.
  void Call(int request, int number = 0, std::string category = {}) {
    // The callback holds copies of number and category, so it does not depend on Call's arguments,
    // which are gone while the test goes on working the form.
    driver.Start(CallCashForm(UpdateKasse, request,
                              [number, category] {
                                if (number) ReadBooking(number);
                                else {
                                  // Cleared as a whole first, so nothing of a booking read earlier
                                  // shows up in the new one.
                                  KAS = {};
                                  KAS.Kategorie = category;
                                }
                              },
                              call));
  }

  Driver driver;
  CashFormCall call;
};

TEST_F(UpdateKasseTest, ANewBookingIsAnExpenseOfTodayAmongExpenseCategories) {
  // The only booking has number 7 and the new one gets 8, so numbers follow the highest in use and
  // not the count of records.
  StoreBooking({7, MakeDate(1, 1, 2025), 2, "Miete", "1.00", ""});
  Call(1);
  EXPECT_EQ(driver.Title(), "Buchung erfassen");
  EXPECT_EQ(driver.Value("?KAS:Typ"), 2);
  EXPECT_EQ(driver.Text("?KAS:Datum"), "1.01.2025");
  EXPECT_EQ(driver.Rows("?KAS:Kategorie"), (Rows{"Auto", "Miete"}));
  driver.Type("?KAS:Kategorie", "auto");  // the list's spelling is taken
  driver.Type("?KAS:Betrag", "12,5");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredBookings(), (Rows{"7|01.01.2025|1|2025|2|Miete|1.00|", "8|01.01.2025|1|2025|2|Auto|12.50|"}));
}

TEST_F(UpdateKasseTest, ChangingTheTypeBlanksTheCategoryAndOffersThatTypesCategories) {
  Call(1);
  driver.ChooseEntry("?KAS:Kategorie", "Miete");
  driver.ChooseRadio("?KAS:Typ", "Ausgabe");  // the same type keeps the category
  EXPECT_EQ(driver.Text("?KAS:Kategorie"), "Miete");
  driver.ChooseRadio("?KAS:Typ", "Einnahme");
  EXPECT_EQ(driver.Text("?KAS:Kategorie"), "");
  EXPECT_EQ(driver.Rows("?KAS:Kategorie"), (Rows{"Gehalt"}));
  driver.ChooseEntry("?KAS:Kategorie", "Gehalt");
  // Going back to the first type does not bring Miete back; the category stays blank until chosen
  // again.
  driver.ChooseRadio("?KAS:Typ", "Ausgabe");
  EXPECT_EQ(driver.Text("?KAS:Kategorie"), "");
  EXPECT_EQ(driver.Rows("?KAS:Kategorie"), (Rows{"Auto", "Miete"}));
  driver.Press("?Cancel");
  EXPECT_EQ(call.response, 2);
  EXPECT_TRUE(StoredBookings().empty());
}

TEST_F(UpdateKasseTest, ABookingWithoutDateOrCategoryIsRefused) {
  Call(1);
  // One fault at a time: here the date is missing and the category is good, further down it is the
  // other way round, so the focus shows which check refused.
  driver.Type("?KAS:Datum", "");
  driver.ChooseEntry("?KAS:Kategorie", "Miete");
  const int beeps = driver.Beeps();
  driver.Press("?OK");
  EXPECT_TRUE(driver.Running());
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(driver.Focus(), 7);  // the date entry
  driver.Type("?KAS:Datum", "3.1.25");
  driver.ChooseRadio("?KAS:Typ", "Einnahme");  // blanks the category
  driver.Press("?OK");
  EXPECT_TRUE(driver.Running());
  EXPECT_EQ(driver.Focus(), 13);  // the category
  EXPECT_TRUE(StoredBookings().size() == 1u) << "only the reserved record";
  driver.Press("?Cancel");
  // Cancel also removes the record that was reserved for the new booking.
  EXPECT_TRUE(StoredBookings().empty());
}

TEST_F(UpdateKasseTest, AmountsAndDatesThatDoNotFitAreRefused) {
  Call(1);
  // A valid amount goes in first, so that a refusal which restores the old text can be told from
  // one that blanks the entry.
  driver.Type("?KAS:Betrag", "12,34");
  const std::pair<const char*, const char*> cases[] = {
      {"?KAS:Betrag", "100000"}, {"?KAS:Betrag", "-100000"}, {"?KAS:Betrag", "zwölf"},
      {"?KAS:Datum", "31.02.25"}, {"?KAS:Datum", "1.13.25"}, {"?KAS:Datum", "gestern"},
  };
  for (const auto& [control, typed] : cases) {
    // Read anew in each turn, as the cases switch from the amount to the date. Each bad value must
    // beep once and give way to this text.
    const std::string before = driver.Text(control);
    const int beeps = driver.Beeps();
    driver.Type(control, typed);
    EXPECT_EQ(driver.Beeps(), beeps + 1) << control << " " << typed;
    EXPECT_EQ(driver.Text(control), before) << control << " " << typed;
  }
  driver.ChooseEntry("?KAS:Kategorie", "Miete");
  driver.Press("?OK");
  EXPECT_EQ(StoredBookings(), (Rows{"1|01.01.2025|1|2025|2|Miete|12.34|"}));
}

TEST_F(UpdateKasseTest, MonthAndYearComeFromTheDate) {
  // Starts in January 2025, so the new date changes the day, the month and the year: 31.12.24 must
  // be stored with month 12 and year 2024.
  StoreBooking({1, MakeDate(1, 1, 2025), 2, "Miete", "5.00", ""});
  Call(2, 1);
  EXPECT_EQ(driver.Title(), "Buchung ändern");
  driver.Type("?KAS:Datum", "31.12.24");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredBookings(), (Rows{"1|31.12.2024|12|2024|2|Miete|5.00|"}));
}

TEST_F(UpdateKasseTest, TypedCategoryIsAddedWithTheBookingsType) {
  Call(1);
  // A category missing from the list opens the category form over the booking. The first OK below
  // saves the category and returns; the second saves the booking, whose amount was never typed and
  // is stored as 0.00.
  driver.Type("?KAS:Kategorie", "Urlaub");
  EXPECT_EQ(driver.Title(), "Kategorie erfassen  (New)");
  EXPECT_EQ(driver.Text("?KAS1:Kategorie"), "Urlaub");
  EXPECT_EQ(driver.Value("?KAS1:Typ"), 2) << "the booking's type is proposed";
  driver.Press("?OK");
  EXPECT_EQ(driver.Title(), "Buchung erfassen");
  EXPECT_EQ(driver.Text("?KAS:Kategorie"), "Urlaub");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredCashCategories(), (Rows{"2|Auto", "1|Gehalt", "2|Miete", "2|Urlaub"}));
  EXPECT_EQ(StoredBookings(), (Rows{"1|01.01.2025|1|2025|2|Urlaub|0.00|"}));
}

// A booking whose category its type's list lacks shows it, but OK saves it only once
// it belongs to the type.
TEST_F(UpdateKasseTest, ABookingWhoseTypeLacksItsCategoryShowsItAndOkAddsItToTheType) {
  // No category has type 3, so the drop list is empty although the booking names one.
  StoreBooking({1, MakeDate(1, 1, 2025), 3, "Reise", "5.00", ""});
  Call(2, 1);
  EXPECT_EQ(driver.Text("?KAS:Kategorie"), "Reise");
  EXPECT_TRUE(driver.Rows("?KAS:Kategorie").empty());
  driver.Type("?KAS:Betrag", "6");
  // OK opens the category form instead of saving. Cancelling that form leaves the stored 5.00
  // untouched, although 6 has been typed.
  driver.Press("?OK");
  ASSERT_EQ(driver.Text("?KAS1:Kategorie"), "Reise") << driver.Describe();
  driver.Press("?Cancel");
  EXPECT_EQ(StoredBookings(), (Rows{"1|01.01.2025|1|2025|3|Reise|5.00|"})) << "nothing saved";
  // The first OK brings the category form up again, the second accepts it. The save then carries
  // on by itself, so the booking needs no third OK.
  driver.Press("?OK");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredCashCategories(), (Rows{"2|Auto", "1|Gehalt", "2|Miete", "3|Reise"}));
  EXPECT_EQ(StoredBookings(), (Rows{"1|01.01.2025|1|2025|3|Reise|6.00|"}));
}

TEST_F(UpdateKasseTest, ADeleteRequestDeletesAtOk) {
  StoreBooking({1, MakeDate(1, 1, 2025), 2, "Miete", "5.00", ""});
  Call(3, 1);
  EXPECT_EQ(driver.Title(), "Buchung löschen");
  EXPECT_EQ(driver.Text("?OK"), "Löschen");
  EXPECT_FALSE(driver.Enabled("?KAS:Betrag"));
  EXPECT_FALSE(driver.Hidden("?Trash"));
  driver.Press("?OK");
  // A finished delete answers 1, just as a save does.
  EXPECT_EQ(call.response, 1);
  EXPECT_TRUE(StoredBookings().empty());
}

TEST_F(UpdateKasseTest, TheCalculatorWorksOnTheAmount) {
  StoreBooking({1, MakeDate(1, 1, 2025), 2, "Miete", "12.50", ""});
  Call(2, 1);
  driver.Press("?PopCalculator");
  EXPECT_EQ(driver.Title(), "Taschenrechner");
  // The calculator shows a point and drops the closing zero, while the entry shows 12,50.
  EXPECT_EQ(driver.Text("?Display"), "12.5");
  driver.CloseWindow();
  EXPECT_EQ(driver.Text("?KAS:Betrag"), "12,50") << "closed at once";

  driver.Press("?PopCalculator");
  // The amount is already the first operand: 12.5 times 3 gives 37.5, which closing the calculator
  // writes back as 37,50.
  driver.Press("x");
  driver.Press("&3");
  driver.Press("=");
  EXPECT_EQ(driver.Text("?Display"), "37.5");
  driver.Press("?Close");
  EXPECT_EQ(driver.Text("?KAS:Betrag"), "37,50");

  // A result the amount cannot hold is refused.
  driver.Press("?PopCalculator");
  driver.Press("x");
  // Five nines make 37.5 times 99999, which is 3749962.5 and far above the limit.
  for (int i = 0; i < 5; ++i) driver.Press("&9");
  driver.Press("=");
  driver.Press("?Close");
  EXPECT_EQ(BoxText(driver), "The value of Betrag must be between -99999.99 and 99999.99.");
  driver.AnswerMessage("OK");
  // The refused result leaves the amount from the calculation before, and that is what OK stores.
  EXPECT_EQ(driver.Text("?KAS:Betrag"), "37,50");
  driver.Press("?OK");
  EXPECT_EQ(StoredBookings(), (Rows{"1|01.01.2025|1|2025|2|Miete|37.50|"}));
}

TEST_F(UpdateKasseTest, TheCalculatorOnAZeroAmountStartsBlank) {
  Call(1);
  driver.Press("?PopCalculator");
  // A zero amount is handed over as an empty display, not as 0, and closing at once leaves the
  // entry blank too.
  EXPECT_EQ(driver.Text("?Display"), "");
  driver.CloseWindow();
  EXPECT_EQ(driver.Text("?KAS:Betrag"), "");
  driver.Press("?Cancel");
}

}  // namespace
}  // namespace lrd::testing
