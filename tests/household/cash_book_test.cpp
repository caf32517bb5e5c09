// The cash book as a person works with it: bookings entered through the booking form in
// two months, the month combo, the exact totals, the category tab and a renamed category.
#include "household/cashbook/kassenbuch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cash_store.h"
#include "core/store/cash_files.h"
#include "household/cashbook/cash_book_list.h"
#include "household/cashbook/cash_categories.h"
#include "platform/store/binding.h"
#include "platform/store/filter.h"
#include "platform/testing/driver.h"
#include "platform/text/day.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;
using text::MakeDate;

// Drives the cash book through its windows and compares what they show with what the tables hold.
// Tests prepare rows in the store before Open, or enter them through Book once it is open.
class CashBookTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }

  void Open() {
    driver.Start(Kassenbuch, "Kassenbuch");
    // The title names the month shown, and Book expects to come back to exactly this title. Book
    // therefore fits only while the month from the opening is on show.
    book = driver.Title();
  }
  void ExpectTotals(const std::string& income, const std::string& expense, const std::string& why) {
    EXPECT_EQ(driver.Text("?EinnahmeTotal"), income) << why;
    EXPECT_EQ(driver.Text("?AusgabeTotal"), expense) << why;
  }
  // A booking through the form: a category the form does not offer yet is added through
  // the category form it opens.
  void Book(const char* type, const std::string& date, const std::string& category, const std::string& amount,
            const std::string& text, bool newCategory) {
    // Starts from the cash book window. A failed ASSERT ends only this helper, not the test that
    // called it.
    driver.Press("?Insert");
    ASSERT_EQ(driver.Title(), "Buchung erfassen") << driver.Describe();
    driver.ChooseRadio("?KAS:Typ", type);
    driver.Type("?KAS:Datum", date);
    driver.Type("?KAS:Kategorie", category);
    // Typing an unknown category opens its form at once, and that form must be answered before the
    // amount can be typed. The flag has to match whether the category exists already.
    if (newCategory) {
      ASSERT_EQ(driver.Title(), "Kategorie erfassen  (New)");
      driver.Press("?OK");
    }
    driver.Type("?KAS:Betrag", amount);
    driver.Type("?KAS:Kurztext", text);
    driver.Press("?OK");
    ASSERT_EQ(driver.Title(), book);
  }

  Driver driver;
  std::string book;
};

TEST_F(CashBookTest, BookingsInTwoMonthsShowInTheirMonthWithExactTotalsAndFollowARenamedCategory) {
  Open();
  EXPECT_EQ(driver.Title(), "Kassenbuch Januar");  // the test clock's month
  EXPECT_EQ(driver.Focus(), 1);                    // the month combo
  EXPECT_TRUE(driver.Rows("?Browse:1").empty());
  // With no row selected there is nothing to change or delete.
  EXPECT_FALSE(driver.Enabled("?Change"));
  EXPECT_FALSE(driver.Enabled("?Delete"));
  ExpectTotals("0.00", "0.00", "an empty month");

  // Amounts are typed with a decimal comma and shown with a point: 1234,56 appears as 1,234.56.
  Book("Einnahme", "05.01.25", "Gehalt", "1234,56", "Lohn", true);
  Book("Ausgabe", "07.01.25", "Miete", "0,10", "Porto", true);
  Book("Ausgabe", "09.01.25", "Miete", "0,20", "Porto", false);
  // Entered while January is on show, so it must appear neither in the January list nor in its
  // totals.
  Book("Ausgabe", "15.02.25", "Miete", "800,10", "Februar", false);
  EXPECT_EQ(StoredCashCategories(), (Rows{"1|Gehalt", "2|Miete"})) << "each category has the type of its booking";
  EXPECT_EQ(driver.Rows("?Browse:1"), (Rows{"05.01.25 | Gehalt | 1,234.56 | Lohn | 2025 | 1 | 1",
                                            "07.01.25 | Miete | 0.10 | Porto | 2025 | 1 | 2",
                                            "09.01.25 | Miete | 0.20 | Porto | 2025 | 1 | 2"}));
  // 0.10 + 0.20 must give 0.30 to the cent, which sums in binary fractions do not guarantee.
  ExpectTotals("1,234.56", "0.30", "January, in exact cents");

  driver.ChooseEntry("?SelectedMonth", "2");
  EXPECT_EQ(driver.Title(), "Kassenbuch Februar");
  EXPECT_EQ(driver.Rows("?Browse:1"), (Rows{"15.02.25 | Miete | 800.10 | Februar | 2025 | 2 | 2"}));
  ExpectTotals("0.00", "800.10", "February");
  // A number outside 1 to 12 or a word is refused: the month stays February and the combo goes
  // back to 2.
  for (const char* typed : {"13", "0", "Mai"}) {
    driver.Type("?SelectedMonth", typed);
    EXPECT_EQ(driver.Title(), "Kassenbuch Februar") << typed;
    EXPECT_EQ(driver.Text("?SelectedMonth"), "2") << typed;
  }
  driver.Type("?SelectedMonth", "1");
  EXPECT_EQ(driver.Title(), "Kassenbuch Januar");
  ExpectTotals("1,234.56", "0.30", "back in January");
  // The forms read categories on this thread; the category tab still has none chosen.
  driver.ChooseTab("Kategorie");
  EXPECT_TRUE(driver.Rows("?Browse:1").empty());
  ExpectTotals("0.00", "0.00", "no category chosen");
  driver.ChooseTab("Datum");

  // The category is renamed while the cash book is open; its next rebuild shows it.
  CashFormCall rename;
  // Runs as a second program beside the open cash book. Request 2 changes a record, so the
  // category is read into the buffer first.
  driver.Start(CallCashForm(UpdateKassenKategorie, 2, [] { ReadCashCategory("Miete"); }, rename));
  EXPECT_EQ(driver.Title(), "Kategorie benennen  (Miete)");
  driver.Type("?KAS1:Kategorie", "Wohnung");
  driver.Press("?OK");
  EXPECT_EQ(rename.response, 1);
  EXPECT_EQ(StoredBookings(), (Rows{"1|05.01.2025|1|2025|1|Gehalt|1234.56|Lohn", "2|07.01.2025|1|2025|2|Wohnung|0.10|Porto",
                                    "3|09.01.2025|1|2025|2|Wohnung|0.20|Porto",
                                    "4|15.02.2025|2|2025|2|Wohnung|800.10|Februar"}));
  driver.UseWindow(book);
  // The open list still holds the old text; this event makes it read its rows again.
  driver.Post("GainFocus");
  driver.UseWindow("");
  EXPECT_EQ(driver.Rows("?Browse:1")[1], "07.01.25 | Wohnung | 0.10 | Porto | 2025 | 1 | 2");
  ExpectTotals("1,234.56", "0.30", "a rename changes no amount");
}

TEST_F(CashBookTest, TheCategoryTabShowsOneCategoryOfTheMonthInEveryYear) {
  StoreCashCategory(2, "Strom");
  StoreCashCategory(2, "Wasser");
  // Each row tests one boundary: another year, another month, another category, an unknown type
  // and a blank category.
  StoreBooking({1, MakeDate(1, 10, 2025), 2, "Strom", "50.00", "dieses Jahr"});
  StoreBooking({2, MakeDate(1, 10, 2024), 2, "Strom", "40.00", "letztes Jahr"});
  StoreBooking({3, MakeDate(2, 10, 2025), 2, "Strom", "45.00", "Februar"});
  StoreBooking({4, MakeDate(1, 12, 2025), 2, "Wasser", "9.99", ""});
  StoreBooking({5, MakeDate(1, 13, 2025), 3, "Strom", "7.00", "kein Typ"});
  StoreBooking({6, MakeDate(1, 14, 2025), 2, "", "1.00", "ohne Kategorie"});
  Open();
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 4u) << "the date tab: January of this year only";
  // Bookings 1, 4, 5 and 6 are listed, but only types 1 and 2 are summed: 50.00 + 9.99 + 1.00 =
  // 60.99.
  ExpectTotals("0.00", "60.99", "type 3 counts in neither total");

  driver.ChooseTab("Kategorie");
  EXPECT_TRUE(driver.Rows("?Browse:1").empty()) << "no category chosen yet";
  ExpectTotals("0.00", "0.00", "no category chosen yet");
  driver.Press("?Categorie");
  EXPECT_EQ(driver.Title(), "Buchungskategorie wählen");
  EXPECT_EQ(driver.Rows("?Browse:1"), (Rows{"Strom | 2", "Wasser | 2"}));
  driver.CloseWindow();  // closing still takes the highlighted category
  EXPECT_EQ(driver.Title(), "Kassenbuch Januar");
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 3u) << "Strom of January in both years, type 3 included";
  // Bookings 1, 2 and 5 fit, and the total is 50.00 + 40.00; the 7.00 of type 3 is listed but not
  // added.
  ExpectTotals("0.00", "90.00", "both years");

  // A new booking on the category tab starts with the tab's category; the form's own
  // category list leaves the tab's category as it was.
  driver.Press("?Insert");
  EXPECT_EQ(driver.Text("?KAS:Kategorie"), "Strom");
  driver.Press("?Cancel");
  // A new booking takes its place in the table when the form opens, so Cancel has to remove it.
  EXPECT_EQ(StoredBookings().size(), 6u) << "the reserved booking is gone again";
  driver.Press("?Insert");
  // Only the amount is typed. Date, type and category come from the form, and the booking lands as
  // an expense in January: 90.00 + 5.00.
  driver.Type("?KAS:Betrag", "5");
  driver.Press("?OK");
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 4u) << "still Strom";
  ExpectTotals("0.00", "95.00", "with the new booking");
}

TEST_F(CashBookTest, ChangeAndDeleteWorkOnTheBookingOfTheSelectedRow) {
  StoreCashCategory(2, "Strom");
  // Alike but for their text and amount, on the same day.
  StoreBooking({1, MakeDate(1, 10, 2025), 2, "Strom", "10.00", "erste"});
  StoreBooking({2, MakeDate(1, 10, 2025), 2, "Strom", "20.00", "zweite"});
  StoreBooking({3, MakeDate(1, 10, 2025), 2, "Strom", "30.00", "dritte"});
  Open();
  // Date, type and category are equal in all three rows, so the form can find the right booking
  // only by what identifies the row.
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Change");
  EXPECT_EQ(driver.Title(), "Buchung ändern");
  EXPECT_EQ(driver.Text("?KAS:Kurztext"), "zweite");
  driver.Type("?KAS:Betrag", "25");
  driver.Press("?OK");
  EXPECT_EQ(driver.Rows("?Browse:1"), (Rows{"10.01.25 | Strom | 10.00 | erste | 2025 | 1 | 2",
                                            "10.01.25 | Strom | 25.00 | zweite | 2025 | 1 | 2",
                                            "10.01.25 | Strom | 30.00 | dritte | 2025 | 1 | 2"}));
  // The list is rebuilt after the change and must put the selection back on the same booking.
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 2);
  // 10.00 + 25.00 + 30.00, with the changed amount in place of the old 20.00.
  ExpectTotals("0.00", "65.00", "after the change");

  driver.ChooseRow("?Browse:1", 3);
  // The Delete key on the list opens the same form as the button would, and the booking goes only
  // after OK.
  driver.Key("?Browse:1", "Delete");
  EXPECT_EQ(driver.Title(), "Buchung löschen");
  EXPECT_EQ(driver.Text("?KAS:Kurztext"), "dritte");
  driver.Press("?OK");
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 2u);
  ExpectTotals("0.00", "35.00", "after the delete");
  // The numbers show that booking 3 is the one removed and that the change kept number 2.
  EXPECT_EQ(StoredBookings(), (Rows{"1|10.01.2025|1|2025|2|Strom|10.00|erste", "2|10.01.2025|1|2025|2|Strom|25.00|zweite"}));
}

TEST_F(CashBookTest, TotalsBeyondTheirPictureWidenAndStayExact) {
  // The dates run from 2 to 21 January, all in the month shown. 20 times 99,999.99 is
  // 1,999,999.80.
  for (int i = 1; i <= 20; ++i) StoreBooking({i, MakeDate(1, 1 + i, 2025), 1, "Gehalt", "99999.99", ""});
  StoreBooking({21, MakeDate(1, 25, 2025), 2, "Miete", "0.01", ""});
  Open();
  ExpectTotals("1,999,999.80", "0.01", "twenty of the largest amounts");
}

TEST_F(CashBookTest, TheCalculatorChangesNothingInTheWindow) {
  StoreCashCategory(2, "Strom");
  StoreBooking({1, MakeDate(1, 10, 2025), 2, "Strom", "50.00", ""});
  Open();
  driver.Press("?Calc");
  EXPECT_EQ(driver.Title(), "Taschenrechner");
  EXPECT_EQ(driver.Text("?Display"), "");
  // The button is named by its caption, in which the ampersand marks the shortcut key.
  driver.Press("&7");
  driver.Press("=");
  driver.Press("?Close");
  EXPECT_EQ(driver.Title(), "Kassenbuch Januar");
  ExpectTotals("0.00", "50.00", "after the calculator");
  // The calculation leaves the stored booking alone as well as the totals on screen.
  EXPECT_EQ(StoredBookings(), (Rows{"1|10.01.2025|1|2025|2|Strom|50.00|"}));
}

// The month's condition keeps its equalities in the date order: the month key's index
// then gives the month's bookings in date order, where a range in place of an equality
// would make SQLite sort the whole month for every page.
TEST(CashBookMonthCondition, KeepsItsEqualitiesForTheMonthKey) {
  store::BindingScope scope;
  std::uint8_t month = 5;
  // The list's condition refers to the month by this name, so it must be bound before the
  // condition is compiled. The scope keeps the binding to this test.
  scope.Bind("SelectedMonth", &month);
  // Only the order and its condition are needed, so the totals go to a function that ignores them.
  const ListSettings list = CashBookList([](const ListTotals&) {});
  const auto tree = store::ParseFilter(list.orders.at(0).condition);
  ASSERT_NE(tree, nullptr);
  store::CompiledFilter compiled;
  // Compiled together with the order's own key, since the point is how the condition fits that
  // key.
  ASSERT_TRUE(store::CompileFilter(*tree, db::Kasse, &compiled, db::Kasse.key(list.orders.at(0).key)));
  EXPECT_EQ(compiled.sql.find(">="), std::string::npos) << compiled.sql;
}

}  // namespace
}  // namespace lrd::testing
