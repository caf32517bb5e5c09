/*
 * Drives the address browse as a user would and checks its rows, title, buttons and locators. Most
 * tests store their addresses first, open the browse, act through the driver and compare the
 * listed surnames or the selected row. Names gives the rows from index 0 while SelectedRow counts
 * from 1, hence the subtraction wherever the two meet. The update form, the category list and the
 * further numbers are reached from the browse, and the tests then check what it shows on return.
 */
#include "address/adressen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "address_book.h"
#include "core/frame/main_frame.h"
#include "core/report/report_handover.h"
#include "platform/os/telephony.h"
#include "update_form_calls.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

class AdressenTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  // A failed ASSERT leaves only this helper, so the calling test still runs on.
  void Open() {
    driver.Start(Adressen, "Adressen");
    ASSERT_EQ(driver.Title(), "Adressen [Alle-Sortiert nach Namen]");
  }
  // Surnames in the order listed; an address without one gives an empty string.
  Rows Names() const { return Column(driver, "?Browse:1", kBrowseName); }

  Driver driver;
};

TEST_F(AdressenTest, OpensOnTheNameTabAndTheTabsListTheirAddresses) {
  StoreAddresses({{.number = 1, .name = "Otto", .tel = "1", .plz = "70000", .ort = "Stuttgart"},
                  {.number = 2, .name = "Maier", .fax = "2"},
                  {.number = 3, .name = "", .vorname = "Ida", .ort = "Ulm", .firma = "Acme"}});
  Open();
  EXPECT_EQ(driver.Value("?CurrentTab"), 3);
  EXPECT_EQ(Names(), (Rows{"", "Maier", "Otto"}));  // blank surnames first
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 1);
  // Orders on optional keys leave out blank values; the title keeps the last one set.
  const struct {
    const char* tab;
    Rows names;
    const char* title;
  } tabs[] = {
      {"AdressNr", {"Otto", "Maier", ""}, "Adressen [Alle-Sortiert nach Adr-Nr.]"},
      {"PLZ", {"Otto"}, "Adressen [Alle-Sortiert nach Adr-Nr.]"},
      {"Ort", {"Otto", ""}, "Adressen [Alle-Sortiert nach Adr-Nr.]"},
      {"Tel", {"Otto"}, "Adressen [Alle-Sortiert nach Adr-Nr.]"},
      {"Fax", {"Maier"}, "Adressen [Alle-Sortiert nach Adr-Nr.]"},
      // Equal keys follow each other in the order the store keeps them.
      {"Vorname", {"Otto", "Maier", ""}, "Adressen [Alle-Sortiert nach Vornamen]"},
      {"Firma", {"Otto", "Maier", ""}, "Adressen [Alle-Sortiert nach Firmenbezeichnung]"},
  };
  // The order of the table matters: PLZ, Ort, Tel and Fax set no title of their own and expect the
  // one AdressNr left. Only Otto has a postcode, so PLZ lists him alone, while Vorname and Firma
  // keep the blank entries and put them first.
  for (const auto& t : tabs) {
    driver.ChooseTab(t.tab);
    EXPECT_EQ(Names(), t.names) << t.tab;
    EXPECT_EQ(driver.Title(), t.title) << t.tab;
  }
  EXPECT_EQ(ReportTab, 5);
}

TEST_F(AdressenTest, TheCategoryTabListsNothingUntilACategoryIsChosen) {
  StoreCategory("Familie");
  StoreCategory("Freunde");
  StoreAddresses({{.number = 1, .name = "Otto", .category = "Freunde"},
                  {.number = 2, .name = "Maier"},
                  {.number = 3, .name = "Berg", .category = "freunde"},
                  {.number = 4, .name = "Abel", .category = "Familie"}});
  Open();
  driver.ChooseTab("Kategorie");
  EXPECT_EQ(driver.Title(), "Adressen [Kategorie -]");
  // With no row there is nothing to change or delete, so both buttons must be off until a category
  // brings rows.
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 0u);
  EXPECT_FALSE(driver.Enabled("?Change"));
  EXPECT_FALSE(driver.Enabled("?Delete"));

  // Leaving the category list by its close button still applies the highlighted category.
  driver.Press("?Categorie");
  EXPECT_EQ(driver.Title(), "Adresskategorien");
  // Row 2 is Freunde, after Familie. It is only highlighted here and never confirmed with the
  // select button.
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Close");
  EXPECT_EQ(driver.Title(), "Adressen [Kategorie -Freunde]");
  EXPECT_EQ(Names(), (Rows{"Otto", "Berg"}));  // the filter ignores letter case
  EXPECT_TRUE(driver.Enabled("?Change"));

  // The filter survives other tabs.
  driver.ChooseTab("Name");
  driver.ChooseTab("Kategorie");
  EXPECT_EQ(Names(), (Rows{"Otto", "Berg"}));
}

TEST_F(AdressenTest, TypedLettersLocateOnTheNameTabUntilTheNextScroll) {
  StoreAddresses({{.number = 1, .name = "Otto"}, {.number = 2, .name = "Meyer"}, {.number = 3, .name = "Abel"},
                  {.number = 4, .name = "Mahler"}, {.number = 5, .name = "Lutz"}});
  Open();
  // In name order the rows are Abel, Lutz, Mahler, Meyer, Otto, so both m and ma lead to Mahler.
  driver.Key("?Browse:1", "m");
  driver.Key("?Browse:1", "a");
  EXPECT_EQ(driver.Text("?ADR:Name"), "ma");
  EXPECT_EQ(Names()[static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)], "Mahler");
  driver.Key("?Browse:1", "BackSpace");
  EXPECT_EQ(driver.Text("?ADR:Name"), "m");
  // Moves one row on from Mahler, which shows that BackSpace had left the selection there.
  driver.Post("ScrollDown", "?Browse:1");
  EXPECT_EQ(driver.Text("?ADR:Name"), "");
  EXPECT_EQ(Names()[static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)], "Meyer");
}

// A number beyond the key's range goes to the end instead of wrapping round to a small one.
TEST_F(AdressenTest, TypedNumbersOnTheNumberTabStopAtTheLargestNumber) {
  StoreAddresses({{.number = 1, .name = "Abel"}, {.number = 5, .name = "Berg"}, {.number = 9, .name = "Cohn"}});
  Open();
  driver.ChooseTab("AdressNr");
  const struct {
    const char* typed;
    const char* shown;
    const char* selected;
  } cases[] = {
      {"5", "5", "Berg"},
      {"4294967301", "2,147,483,647", "Cohn"},  // 2^32 + 5
      {"99999999999", "2,147,483,647", "Cohn"},
      {"999999999999999999999999", "2,147,483,647", "Cohn"},
  };
  for (const auto& c : cases) {
    // Without this the digits would be added to those of the case before.
    driver.Post("ScrollTop", "?Browse:1");  // clears the locator
    for (const char* k = c.typed; *k; ++k) driver.Key("?Browse:1", std::string(1, *k));
    EXPECT_EQ(driver.Text("?ADR:AdressNr"), c.shown) << c.typed;
    EXPECT_EQ(Names()[static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)], c.selected) << c.typed;
  }
}

TEST_F(AdressenTest, InsertFromTheCategoryTabPrimesTheCategoryAndSelectsTheNewAddress) {
  StoreCategory("Freunde");
  StoreAddresses({{.number = 4, .name = "Otto", .category = "Freunde"}});
  Open();
  driver.ChooseTab("Kategorie");
  driver.Press("?Categorie");
  driver.Press("?Select");
  ASSERT_EQ(Names(), Rows{"Otto"});
  driver.Press("?Insert");
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR:Kategorie"), "Freunde");
  EXPECT_EQ(driver.Value("?ADR:Kategorie"), 1);
  // The new address takes the number after the highest one stored, here 4.
  EXPECT_EQ(driver.Text("?ADR:AdressNr"), "5");
  driver.Type("?ADR:Name", "Abel");
  driver.Press("?OK");
  EXPECT_EQ(Names(), (Rows{"Otto", "Abel"}));  // one category: the store's order
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 2);
  // The category was primed and not typed, so this shows that it was saved with the record.
  EXPECT_EQ(StoredAddressCategories(), (Rows{"4|Freunde", "5|Freunde"}));

  // On the other tabs a new address starts without a category.
  driver.ChooseTab("Name");
  driver.Press("?Insert");
  EXPECT_EQ(driver.Text("?ADR:Kategorie"), "");
  driver.Press("?Cancel");
  // Still two, because the cancelled form must leave no record behind.
  EXPECT_EQ(StoredAddressCount(), 2);
}

TEST_F(AdressenTest, DeleteSelectsTheFollowingAddress) {
  StoreAddresses({{.number = 1, .name = "Abel"}, {.number = 2, .name = "Berg"}, {.number = 3, .name = "Cohn"}});
  Open();
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Delete");
  EXPECT_EQ(driver.Title(), "Adresse löschen ?  (Berg)");
  // The form only asks for confirmation here, so its fields take no input.
  EXPECT_FALSE(driver.Enabled("?ADR:Name"));
  driver.Press("?OK");
  EXPECT_EQ(Names(), (Rows{"Abel", "Cohn"}));
  // Cohn moves up from row 3 into the place of Berg, so the selected row number stays 2.
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 2);
}

TEST_F(AdressenTest, TheDialButtonFollowsTheMainTelephoneNumber) {
  StoreAddresses({{.number = 1, .name = "Abel", .vorname = "Eva", .tel = "0711 12"}, {.number = 2, .name = "Berg"}});
  // Set up before the button is pressed, so that the request can be read back and compared.
  os::CallRecorder calls;
  Open();
  EXPECT_TRUE(driver.Enabled("?ButtonTAPI"));
  driver.Press("?ButtonTAPI");
  ASSERT_EQ(calls.Calls().size(), 1u);
  EXPECT_EQ(calls.Calls()[0], (os::CallRequest{"0711 12", "", "Abel", "Eva"}));
  driver.ChooseRow("?Browse:1", 2);
  EXPECT_FALSE(driver.Enabled("?ButtonTAPI"));
  // On the Tel tab the locator's blank key field does not hide the number.
  driver.ChooseTab("Tel");
  EXPECT_TRUE(driver.Enabled("?ButtonTAPI"));
}

TEST_F(AdressenTest, FurtherNumbersOpenForTheSelectedAddress) {
  StoreAddresses({{.number = 1, .name = "Abel"}, {.number = 2, .name = "Berg"}});
  StoreFurtherNumber(1, 1, "Handy", "0171");
  StoreFurtherNumber(2, 3, "Privat", "berg@example.org");
  Open();
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Button7");
  EXPECT_EQ(driver.Title(), "Weitere Tel/Fax Nummern - eMail Adressen");
  // Only the entry stored for address 2 is listed; the one for address 1 must not appear.
  EXPECT_EQ(driver.Rows("?Browse:1"), Rows{"2 | Privat | -1 | -1 | -1 | -1 | berg@example.org"});
  driver.Press("?Close");
  EXPECT_EQ(driver.Title(), "Adressen [Alle-Sortiert nach Namen]");
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 2);
}

TEST_F(AdressenTest, LocatorEntriesAndThePopupReachTheSameActions) {
  StoreAddresses({{.number = 1, .name = "Abel", .firma = "Zeta"}, {.number = 2, .name = "Berg", .firma = "Acme"},
                  {.number = 3, .name = "Cohn", .firma = "Kraft"}});
  Open();
  driver.ChooseTab("Firma");
  // By company the order is Acme, Kraft, Zeta, so k finds Kraft, which belongs to Cohn. The
  // locator keeps the typed letter and does not take over the company found.
  driver.Type("?ADR:Firma", "k");
  EXPECT_EQ(Names()[static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)], "Cohn");
  EXPECT_EQ(driver.Text("?ADR:Firma"), "k");

  driver.Key("?Browse:1", "MouseRight");
  driver.ChoosePopup("&Bearbeiten");
  EXPECT_EQ(driver.Title(), "Adresse bearbeiten  (Cohn)");
  driver.Press("?Cancel");
  driver.ChooseTab("Kategorie");  // empty: only the insert item acts
  driver.Key("?Browse:1", "MouseRight");
  // The refused choice leaves the popup open, so the insert item is chosen next without another
  // right click.
  EXPECT_THROW(driver.ChoosePopup("&Löschen"), DriverError);
  driver.ChoosePopup("&Erfassen");
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  driver.Press("?Cancel");
  // Both forms were cancelled, so the three stored addresses are all there is.
  EXPECT_EQ(StoredAddressCount(), 3);
}

// The number locator takes any number its picture holds: one beyond the numbers a
// record can have finds the end, as typing the digits on the list does.
TEST_F(AdressenTest, ANumberBeyondTheFieldInTheNumberLocatorFindsTheLastAddress) {
  StoreAddresses({{.number = 1, .name = "Abel"}, {.number = 2, .name = "Berg"}, {.number = 3, .name = "Cohn"}});
  Open();
  driver.ChooseTab("AdressNr");
  // 2147483648 is one more than the largest number a record can have. Ending with 1 shows that the
  // locator also searches backwards from the last row.
  for (const auto& [typed, name] : {std::pair{"2", "Berg"}, {"99999999999", "Cohn"}, {"2147483648", "Cohn"}, {"1", "Abel"}}) {
    driver.Type("?ADR:AdressNr", typed);
    EXPECT_EQ(Names()[static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)], name) << typed;
  }
}

TEST_F(AdressenTest, TheFramesMenuEntryAndToolbarButtonStartTheBrowse) {
  driver.Start(ProgramMain, "ProgramMain");
  driver.UseWindow("Larido  1.0");
  driver.ChooseMenu("Lar&ido|&Adressen");
  // Chosen again because the button belongs to the frame and not to the browse just opened.
  driver.UseWindow("Larido  1.0");
  driver.Press("?ButtonAdress");
  int browses = 0;
  for (const std::string& title : driver.WindowTitles()) browses += title == "Adressen [Alle-Sortiert nach Namen]";
  // The menu entry and the button each start a browse of their own; the second start does not
  // reuse the first window.
  EXPECT_EQ(browses, 2);
}

TEST_F(AdressenTest, TheReportButtonsWorkOnceTheirProceduresAreThere) {
  Open();
  EXPECT_TRUE(driver.Enabled("?ButtonLabel"));
  EXPECT_TRUE(driver.Enabled("?ButtonReport"));
}

}  // namespace
}  // namespace lrd::testing
