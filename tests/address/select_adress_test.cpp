/*
 * Runs the address select list in a driven window and checks what it shows and which address
 * number it hands back. A test stores its addresses first, then Call puts a start number into
 * ADR.AdressNr and starts the list, and the driver plays the user. The same buffer field carries
 * the answer: when the list returns, the after hook copies it into chosen, while call.response
 * tells selecting (1) from closing (2). Request 4 opens the list for selecting and request 0 as an
 * overview.
 */
#include "address/select_adress.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "address_book.h"
#include "core/store/address_files.h"
#include "platform/os/telephony.h"
#include "platform/store/file.h"
#include "platform/ui/modal.h"
#include "update_form_calls.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr int kNameCell = 3;

class SelectAdressTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  // Calls the select list as a form does, with `start` in ADR:AdressNr; records the
  // number handed back.
  void Call(int start, int request = 4) {
    // The hook runs when the list has returned. Call does not reset chosen, so after a second call
    // it still holds the earlier number until that list closes too.
    call.after = [this] { chosen = ADR.AdressNr; };
    driver.Start(CallFormWith(SelectAdress, request, [start] { ADR.AdressNr = start; }, call));
  }
  // Needs a highlighted row: SelectedRow counts from 1, and a result of 0 would turn into an index
  // far outside the column.
  std::string SelectedName() const {
    return Column(driver, "?Browse:1", kNameCell)[static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)];
  }

  // The list's popup menu as shown, dismissed again.
  std::string Popup() {
    driver.Key("?Browse:1", "MouseRight");
    const auto pending = driver.PendingModal();
    const auto* popup = pending ? std::get_if<ui::PopupRequest>(&pending->request) : nullptr;
    const std::string items = popup ? popup->items : "<none>";
    if (popup) driver.ChoosePopup("0");
    return items;
  }

  Driver driver;
  FormCall call;
  int chosen = -1;
};

TEST_F(SelectAdressTest, OpensOnTheCallersAddressOrTheNextOne) {
  StoreAddresses({{.number = 3, .name = "Abel"}, {.number = 5, .name = "Berg"}, {.number = 9, .name = "Cohn"}});
  // Start 0 lands on the first address, 5 on its exact match and 6 on the next higher number, 9.
  // With 42 nothing follows, so the last address is highlighted.
  const struct {
    int start;
    const char* name;
    int number;
  } cases[] = {{0, "Abel", 3}, {5, "Berg", 5}, {6, "Cohn", 9}, {42, "Cohn", 9}};
  for (const auto& c : cases) {
    Call(c.start);
    EXPECT_EQ(driver.Title(), "Auswahl / Übersicht Adressen");
    EXPECT_EQ(SelectedName(), c.name) << c.start;
    EXPECT_FALSE(driver.Hidden("?Select"));
    driver.Key("?Browse:1", "DoubleClick");
    EXPECT_EQ(call.response, 1);
    EXPECT_EQ(chosen, c.number);
  }
  Call(6);
  driver.Press("?Select");
  EXPECT_EQ(chosen, 9);
  Call(3);
  driver.Press("?Close");
  EXPECT_EQ(call.response, 2);
  Call(3);
  driver.CloseWindow();
  EXPECT_EQ(call.response, 2);
}

TEST_F(SelectAdressTest, AnEmptyBookSelectsACleardRecord) {
  // The caller starts with 7 and chosen with -1, so the 0 at the end shows that selecting in an
  // empty list really handed back a cleared number with response 1.
  Call(7);
  EXPECT_TRUE(driver.Rows("?Browse:1").empty());
  for (const char* c : {"?Change", "?Delete", "?ButtonTAPI"}) EXPECT_FALSE(driver.Enabled(c)) << c;
  EXPECT_EQ(Popup(), "Erfassen|~&Bearbeiten|~&Löschen|-|~&Selektieren|-|&Hilfe!");
  driver.Press("?Select");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(chosen, 0);
}

TEST_F(SelectAdressTest, OutsideSelectModeItIsAnOverview) {
  StoreAddresses({{.number = 1, .name = "Abel"}});
  Call(0, 0);
  EXPECT_TRUE(driver.Hidden("?Select"));
  // With request 0 a double click opens the change form for the highlighted address instead of
  // answering the caller.
  driver.Key("?Browse:1", "DoubleClick");
  EXPECT_EQ(driver.Title(), "Adresse bearbeiten  (Abel)");
  driver.Press("?Cancel");
  EXPECT_EQ(Popup(), "Erfassen|&Bearbeiten|&Löschen|-|~&Selektieren|-|&Hilfe!");
  Call(1);
  EXPECT_EQ(Popup(), "Erfassen|&Bearbeiten|&Löschen|-|&Selektieren|-|&Hilfe!");
  driver.Key("?Browse:1", "MouseRight");
  driver.ChoosePopup("&Selektieren");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(chosen, 1);
}

TEST_F(SelectAdressTest, TypedLettersStepThroughTheNamesBeginningWithThem) {
  StoreAddresses({{.number = 1, .name = "Maier"}, {.number = 2, .name = "Otto"}, {.number = 3, .name = "Meyer"},
                  {.number = 4, .name = "Abel"}, {.number = 12, .name = "Zuse"}});
  Call(0);
  // The name order is Abel, Maier, Meyer, Otto, Zuse, which puts Maier in row 2.
  driver.ChooseTab("Name");
  driver.ChooseRow("?Browse:1", 2);
  ASSERT_EQ(SelectedName(), "Maier");
  // Maier is already highlighted, so the first m moves on to Meyer, the second wraps to Maier and
  // the third reaches Meyer again.
  const char* steps[] = {"Meyer", "Maier", "Meyer"};
  for (const char* name : steps) {
    driver.Key("?Browse:1", "m");
    EXPECT_EQ(SelectedName(), name);
  }
  driver.Key("?Browse:1", "z");
  EXPECT_EQ(SelectedName(), "Zuse");
  driver.Key("?Browse:1", "z");  // the last record: nothing follows
  EXPECT_EQ(SelectedName(), "Zuse");

  driver.ChooseTab("AdressNr");
  // On the number key a digit seeks a number: none of 1 to 4 reaches 7, so the next one is 12,
  // Zuse. The x is no number and ends on the lowest, 1, which is Maier.
  driver.Key("?Browse:1", "7");
  EXPECT_EQ(SelectedName(), "Zuse");
  driver.Key("?Browse:1", "x");
  EXPECT_EQ(SelectedName(), "Maier");
}

TEST_F(SelectAdressTest, TheCategoryTabFiltersOnTheChosenCategory) {
  StoreCategory("Freunde");
  StoreAddresses({{.number = 1, .name = "Abel", .category = "Freunde"}, {.number = 2, .name = "Berg"}});
  Call(0);
  driver.ChooseTab("Kategorie");
  // Nothing chosen yet: a blank category, which the optional category key leaves out.
  EXPECT_TRUE(driver.Rows("?Browse:1").empty());
  // Freunde is the one stored category, so it is highlighted without further keys when the
  // category list opens.
  driver.Press("?SelectAdressKategorie");
  driver.CloseWindow();  // the close box still applies the highlighted category
  EXPECT_EQ(Column(driver, "?Browse:1", kNameCell), Rows{"Abel"});
  // The insert form starts with the category being filtered on, so the new address stays visible
  // in the filtered list after OK. It receives number 3, one above the highest stored.
  driver.Press("?Insert");
  EXPECT_EQ(driver.Text("?ADR:Kategorie"), "Freunde");
  driver.Type("?ADR:Name", "Cohn");
  driver.Press("?OK");
  EXPECT_EQ(SelectedName(), "Cohn");
  driver.Press("?Select");
  EXPECT_EQ(chosen, 3);
}

TEST_F(SelectAdressTest, DialsTheHighlightedAddress) {
  StoreAddresses({{.number = 1, .name = "Abel", .vorname = "Eva", .tel = "0711"}, {.number = 2, .name = "Berg"}});
  // Set up before the button is pressed so that the call is recorded. The second part of the
  // request stays empty here because no family name has been set.
  os::CallRecorder calls;
  Call(1);
  driver.Press("?ButtonTAPI");
  ASSERT_EQ(calls.Calls().size(), 1u);
  EXPECT_EQ(calls.Calls()[0], (os::CallRequest{"0711", "", "Abel", "Eva"}));
  // Berg has no telephone number, so the dial button has to go off as soon as the highlight moves
  // there.
  driver.ChooseRow("?Browse:1", 2);
  EXPECT_FALSE(driver.Enabled("?ButtonTAPI"));
}

}  // namespace
}  // namespace lrd::testing
