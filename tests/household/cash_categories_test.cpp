// The cash categories: their form as the booking form and the category window call it,
// and their select list.
#include "household/cashbook/cash_categories.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cash_store.h"
#include "core/store/cash_files.h"
#include "platform/store/fault.h"
#include "platform/testing/driver.h"
#include "platform/text/day.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;
using text::MakeDate;

// Opens the category form with a prepared buffer and then compares both tables. The start rows
// hold one category used in several months and years, and a neighbour in sort order that no action
// on the first may touch.
class CashCategoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    StoreCashCategory(2, "Miete");
    StoreCashCategory(2, "Mietz");  // sorts right after "Miete"
    StoreCashCategory(1, "Gehalt");
    StoreBooking({1, MakeDate(1, 3, 2025), 2, "Miete", "500.00", "Januar"});
    StoreBooking({2, MakeDate(1, 4, 2025), 2, "Mietz", "1.00", ""});
    StoreBooking({3, MakeDate(2, 3, 2025), 2, "Miete", "500.00", "Februar"});
    // Lies in another year, so a rename limited to the current one would show.
    StoreBooking({4, MakeDate(3, 3, 2024), 2, "Miete", "480.00", "alt"});
  }
  // A fault left over from a test must not strike in the next one.
  void TearDown() override { store::ClearFaults(); }
  // Calls the form with the category `text` in the buffer; a change or delete reads it.
  void Call(int request, const std::string& text, int type = 0) {
    // Request 1 adds, 2 changes and 3 deletes. The result lands in call once the form has ended.
    driver.Start(CallCashForm(UpdateKassenKategorie, request,
                              [request, text, type] {
                                if (request != 1) {
                                  ReadCashCategory(text);
                                  return;
                                }
                                // For a new category nothing is read: the buffer is emptied and
                                // takes just the proposed values. Type 0 leaves the choice to the
                                // form, which then starts on income.
                                KAS1 = {};
                                KAS1.Kategorie = text;
                                KAS1.Typ = static_cast<std::uint8_t>(type);
                              },
                              call));
  }

  Driver driver;
  CashFormCall call;
  // The fields are number, date, month, year, type, category, amount and text, as StoredBookings
  // joins them.
  const Rows bookings = {"1|03.01.2025|1|2025|2|Miete|500.00|Januar", "2|04.01.2025|1|2025|2|Mietz|1.00|",
                         "3|03.02.2025|2|2025|2|Miete|500.00|Februar", "4|03.03.2024|3|2024|2|Miete|480.00|alt"};
};

TEST_F(CashCategoriesTest, ARenameCarriesTheNewTextIntoEveryBookingOfTheOldOne) {
  Call(2, "Miete");
  EXPECT_EQ(driver.Title(), "Kategorie benennen  (Miete)");
  // Quotes, an umlaut and a percent sign have a meaning in SQL text or patterns or need care in
  // encoding; the rename must carry them over unchanged.
  driver.Type("?KAS1:Kategorie", "Wohnen 'Süd' 100%");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  // The list is in category order, so the renamed row moves behind Mietz.
  EXPECT_EQ(StoredCashCategories(), (Rows{"1|Gehalt", "2|Mietz", "2|Wohnen 'Süd' 100%"}));
  EXPECT_EQ(StoredBookings(), (Rows{"1|03.01.2025|1|2025|2|Wohnen 'Süd' 100%|500.00|Januar",
                                    "2|04.01.2025|1|2025|2|Mietz|1.00|",
                                    "3|03.02.2025|2|2025|2|Wohnen 'Süd' 100%|500.00|Februar",
                                    "4|03.03.2024|3|2024|2|Wohnen 'Süd' 100%|480.00|alt"}));
}

TEST_F(CashCategoriesTest, AFailedRenameChangesNeitherTheCategoryNorAnyBooking) {
  Call(2, "Miete");
  driver.Type("?KAS1:Kategorie", "Wohnen");
  // Strikes when a booking is written, not the category. The rename covers both tables, so the
  // category must keep its old text too.
  store::InjectFault(store::Operation::Put, db::Kasse.table(), 90);
  driver.Press("?OK");
  // Compares only the start of the message, up to the cause and the failed action.
  EXPECT_EQ(BoxText(driver).substr(0, 59), "An error (injected fault (0)) was experienced when attempti");
  driver.AnswerMessage("OK");
  EXPECT_EQ(BoxText(driver), "An error was experienced changing this record.  Do you want to try to save again?");
  // Declining another try closes the form with response 2, and both tables stand as before.
  driver.AnswerMessage("No");
  EXPECT_EQ(call.response, 2);
  EXPECT_EQ(StoredCashCategories(), (Rows{"1|Gehalt", "2|Miete", "2|Mietz"}));
  EXPECT_EQ(StoredBookings(), bookings);
}

TEST_F(CashCategoriesTest, ATypeChangeOrADeleteLeavesTheBookings) {
  Call(2, "Miete");
  driver.ChooseRadio("?KAS1:Typ", "Einnahme");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredCashCategories(), (Rows{"1|Gehalt", "1|Miete", "2|Mietz"}));
  // The bookings of Miete keep type 2, although their category now has type 1.
  EXPECT_EQ(StoredBookings(), bookings);

  Call(3, "Miete");
  EXPECT_EQ(call.response, 1) << "deleted at once, without a window";
  EXPECT_EQ(StoredCashCategories(), (Rows{"1|Gehalt", "2|Mietz"}));
  // The category may go while bookings still name it; their text stays.
  EXPECT_EQ(StoredBookings(), bookings);
}

TEST_F(CashCategoriesTest, ANewCategoryNeedsATextThatNoOtherHasInAnyLetterCase) {
  Call(1, "");
  EXPECT_EQ(driver.Title(), "Kategorie erfassen  (New)");
  EXPECT_EQ(driver.Value("?KAS1:Typ"), 1) << "no type given: income";
  driver.Press("?OK");
  EXPECT_TRUE(driver.Running()) << "a blank category is refused";
  EXPECT_EQ(driver.Focus(), 7) << "the category entry";
  // Differs from the stored Miete in letter case alone, which is enough for a duplicate.
  driver.Type("?KAS1:Kategorie", "MIETE");
  driver.Press("?OK");
  EXPECT_EQ(BoxText(driver), "Adding this record creates a duplicate entry for the key:Kategorie");
  driver.AnswerMessage("OK");
  // The form stays open after the message, so the text can be corrected and saved.
  EXPECT_TRUE(driver.Running());
  driver.Type("?KAS1:Kategorie", "Urlaub");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredCashCategories(), (Rows{"1|Gehalt", "2|Miete", "2|Mietz", "1|Urlaub"}));
}

TEST_F(CashCategoriesTest, TheSelectListShowsEachCategoryWithItsType) {
  CashFormCall select;
  std::string chosen;
  driver.Start([&] {
    // The returned function is called on the spot, so the next line can read the chosen category
    // from the buffer on the same thread.
    CallCashForm(SelectKassenKategorie, 4, [] { KAS1 = {}; }, select)();
    chosen = KAS1.Kategorie.str();
  });
  EXPECT_EQ(driver.Title(), "Buchungskategorie wählen");
  EXPECT_EQ(driver.Rows("?Browse:1"), (Rows{"Gehalt | 1", "Miete | 2", "Mietz | 2"}));
  driver.ChooseRow("?Browse:1", 3);
  driver.Press("?Select");
  EXPECT_EQ(select.response, 1);
  // The choice comes back in the record buffer; the response only says that one was made.
  EXPECT_EQ(chosen, "Mietz");
}

}  // namespace
}  // namespace lrd::testing
