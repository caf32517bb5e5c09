/*
 * Runs the further-numbers browse of one address through a scripted driver and compares the rows
 * on screen with the stored numbers. Addresses and numbers are stored before the window opens, so
 * its first page already has them. The browse is called with the address in the ADR buffer, and
 * its response comes back in the fixture's call object. The tests go from an empty list through
 * dialling to refresh and delete.
 */
#include "address/browse_rufnummern.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "address_book.h"
#include "core/store/address_files.h"
#include "platform/os/telephony.h"
#include "platform/store/file.h"
#include "update_form_calls.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

class BrowseRufnummernTest : public ::testing::Test {
 protected:
  // copy_file without options throws if the target exists, so a test has to start in a directory
  // that has no DATETIME yet.
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  // Opens the window for address 2 "Berg", as the address browse does.
  void Open() {
    driver.Start(CallFormWith(BrowseRufnummern, 0,
                              [] {
                                // The number goes into the buffer first because ReadForForm looks
                                // the address up by that key.
                                ADR.AdressNr = 2;
                                ReadForForm("Adressen", "ADR:KEYADRESSNR");
                              },
                              call));
  }
  Rows Labels() const { return Column(driver, "?Browse:1", 1); }

  Driver driver;
  FormCall call;
};

TEST_F(BrowseRufnummernTest, AnAddressWithoutNumbersOffersOnlyInsert) {
  StoreAddresses({{.number = 2, .name = "Berg"}});
  // Belongs to address 1, so an empty list proves the filter on the address and not just an empty
  // store.
  StoreFurtherNumber(1, 1, "Fremd", "0171");
  Open();
  EXPECT_TRUE(driver.Rows("?Browse:1").empty());
  for (const char* c : {"?Change", "?Delete", "?ButtonTAPI"}) EXPECT_FALSE(driver.Enabled(c)) << c;
  driver.Key("?Browse:1", "Insert");
  EXPECT_EQ(driver.Title(), "Rufnummer erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR2:AdressNr"), "2");
  EXPECT_EQ(driver.Value("?ADR2:KommTyp"), 1);
  driver.Type("?ADR2:Bezeichnung", "Handy");
  driver.Type("?ADR2:Nummer", "0172");
  driver.Press("?OK");
  EXPECT_EQ(driver.Rows("?Browse:1"), Rows{"2 | Handy | -1 | 65535 | -1 | -1 | 0172"});
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 1);
  EXPECT_TRUE(driver.Enabled("?ButtonTAPI"));
  driver.Press("?Close");
  // Closing answers 2 even though a number was saved in between.
  EXPECT_EQ(call.response, 2);
}

TEST_F(BrowseRufnummernTest, OnlyTelephoneNumbersWithANumberCanBeDialled) {
  StoreAddresses({{.number = 2, .name = "Berg", .vorname = "Udo"}});
  StoreFurtherNumber(2, 2, "Fax", "0711 9");
  StoreFurtherNumber(2, 3, "Mail", "udo@example.org");
  StoreFurtherNumber(2, 1, "Alt", "");
  StoreFurtherNumber(2, 1, "Handy", "0171 5");
  os::CallRecorder calls;
  Open();
  EXPECT_EQ(Labels(), (Rows{"Fax", "Mail", "Alt", "Handy"}));
  // Rows 1 and 2 fail by kind (2 and 3); row 3 has the right kind 1 but an empty number; row 4 has
  // both.
  const bool dialable[] = {false, false, false, true};
  for (int row = 1; row <= 4; ++row) {
    driver.ChooseRow("?Browse:1", row);
    EXPECT_EQ(driver.Enabled("?ButtonTAPI"), dialable[row - 1]) << row;
  }
  driver.Press("?ButtonTAPI");
  ASSERT_EQ(calls.Calls().size(), 1u);
  EXPECT_EQ(calls.Calls()[0], (os::CallRequest{"0171 5", "", "Berg", "Udo"}));
}

TEST_F(BrowseRufnummernTest, RefreshesStayOnTheAddressAndDeleteDropsOnlyItsRow) {
  StoreAddresses({{.number = 2, .name = "Berg"}});
  StoreFurtherNumber(2, 1, "Büro", "1");
  StoreFurtherNumber(3, 1, "Fremd", "9");
  // Same address, kind and label as the first entry; only the numbers "1" and "2" show which of
  // the two was deleted.
  StoreFurtherNumber(2, 1, "Büro", "2");
  Open();
  driver.ChooseRow("?Browse:1", 2);
  driver.Post("GainFocus");
  EXPECT_EQ(Labels(), (Rows{"Büro", "Büro"}));
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 2) << "the chosen one of two rows with equal keys stays chosen";
  driver.Press("?Delete");
  driver.Press("?OK");
  EXPECT_EQ(driver.Rows("?Browse:1"), Rows{"2 | Büro | -1 | 65535 | -1 | -1 | 1"});
  EXPECT_EQ(StoredFurtherNumbers(), (Rows{"2|1|Büro|1", "3|1|Fremd|9"}));
}

}  // namespace
}  // namespace lrd::testing
