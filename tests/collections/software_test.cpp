// The software browse and package form where they differ from the other collections:
// packages entered as a series in one run of the form, and the distributor, an address
// of the address book shown beside the borrower.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>

#include "collections/software/software.h"
#include "core/store/address_files.h"
#include "core/store/software_files.h"
#include "music_store.h"
#include "stored_records.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr char kList[] = "?Browse:1";
constexpr int kBezeichnung = 7;  // the cell after the category's four colours

class SoftwareTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  void Open() {
    driver.StartProcedure("Software");
    ASSERT_EQ(driver.Title(), "Software -[Alle-Sortiert nach Bezeichnung]") << driver.Describe();
  }
  Rows Stored() const {
    return StoredRecords(db::Software, {"SW:SoftwareNr", "SW:Bezeichnung", "SW:Kategorie", "SW:Hersteller",
                                        "SW:VertriebNr", "SW:VerliehenAn"});
  }
  std::string SelectedName() const {
    return Column(driver, kList, kBezeichnung).at(static_cast<std::size_t>(driver.SelectedRow(kList) - 1));
  }

  Driver driver;
};

TEST_F(SoftwareTest, ASeriesSavesEachPackageUnderItsOwnNumberUntilCancelledAndShowsTheLast) {
  StoreRecords(db::SoftwareKategorie, {{{"SWKAT:Kategorie", "Büro"}}, {{"SWKAT:Kategorie", "Spiele"}}});
  StoreRecords(db::Software, {{{"SW:SoftwareNr", 1}, {"SW:Bezeichnung", "Alt"}, {"SW:Kategorie", "Büro"}}});
  Open();

  // Cancelled before any save: nothing is added.
  driver.Press("?Insert");
  ASSERT_EQ(driver.Title(), "Software-daten erfassen") << driver.Describe();
  driver.Press("?Cancel");
  EXPECT_EQ(Stored(), (Rows{"1|Alt|Büro||0|0"}));

  // From the category tab every package of the series starts in the chosen category.
  driver.ChooseTab("Kategorie");
  driver.Press("?Categorie");
  driver.ChooseRow(kList, 1);
  driver.Press("?Select");
  ASSERT_EQ(driver.Title(), "Software [Kategorie -Büro]") << driver.Describe();
  driver.Press("?Insert");
  for (const char* name : {"Office", "Spiel", "Zeichnen"}) {
    ASSERT_EQ(driver.Title(), "Software-daten erfassen") << driver.Describe();
    EXPECT_EQ(driver.Text("?SW:Kategorie"), "Büro");
    EXPECT_EQ(driver.Text("?SW:Bezeichnung"), "") << "each package starts empty";
    driver.Type("?SW:Bezeichnung", name);
    if (std::string(name) == "Office") driver.Type("?SW:Hersteller", "Acme");
    // The history key brings back what the package saved last held.
    if (std::string(name) == "Spiel") driver.Key("?SW:Hersteller", "Ctrl+'");
    driver.Press("?OK");
  }
  EXPECT_EQ(driver.Text("?SW:SoftwareNr"), "5") << "the next package is reserved";
  driver.Press("?Cancel");
  ASSERT_EQ(driver.Title(), "Software [Kategorie -Büro]") << driver.Describe();
  EXPECT_EQ(Stored(), (Rows{"1|Alt|Büro||0|0", "2|Office|Büro|Acme|0|0", "3|Spiel|Büro|Acme|0|0",
                            "4|Zeichnen|Büro||0|0"}))
      << "the fifth, reserved package is gone";
  EXPECT_EQ(SelectedName(), "Zeichnen") << "the list stands on the package saved last";
}

TEST_F(SoftwareTest, ASeriesWhoseNextNumberCannotBeReservedEndsWithTheLastSavedPackage) {
  constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
  StoreRecords(db::Software, {{{"SW:SoftwareNr", kHighest - 1}, {"SW:Bezeichnung", "Alt"}}});
  Open();
  driver.Press("?Insert");
  ASSERT_EQ(driver.Text("?SW:SoftwareNr"), "2,147,483,647") << driver.Describe();
  driver.Type("?SW:Bezeichnung", "Neu");
  driver.Press("?OK");
  ASSERT_TRUE(driver.PendingModal()) << driver.Describe();
  driver.AnswerMessage("Cancel");
  EXPECT_EQ(driver.Messages().back().box.caption, "Auto Increment Error");
  ASSERT_EQ(driver.Title(), "Software -[Alle-Sortiert nach Bezeichnung]") << "the form closed at once";
  EXPECT_EQ(Stored(), (Rows{"2147483646|Alt|||0|0", "2147483647|Neu|||0|0"}));
  EXPECT_EQ(SelectedName(), "Neu");
}

TEST_F(SoftwareTest, TheDistributorIsAnAddressLookedUpOnOkAndAnUnknownBorrowerIsRefused) {
  StoreAddress(5, "Müller", "Eva", "0711 1");
  StoreAddress(7, "Vertrieb", "Max", "0711 2");
  StoreRecords(db::Software, {{{"SW:SoftwareNr", 1}, {"SW:Bezeichnung", "Office"}}});
  Open();
  driver.Press("?Change");
  ASSERT_EQ(driver.Title(), "Software-daten bearbeiten") << driver.Describe();

  // A distributor number that no address has: OK opens the address list, and leaving
  // it puts the focus on the distributor without saving.
  driver.Type("?SW:VertriebNr", "42");
  ASSERT_EQ(driver.Title(), "Auswahl / Übersicht Adressen") << driver.Describe();
  driver.Press("?Close");
  driver.Press("?OK");
  ASSERT_EQ(driver.Title(), "Auswahl / Übersicht Adressen") << "looked up again on OK";
  driver.Press("?Close");
  ASSERT_EQ(driver.Title(), "Software-daten bearbeiten");
  EXPECT_EQ(Stored(), (Rows{"1|Office|||0|0"}));

  // Picked through the buttons: the borrower shows beside the distributor.
  driver.Press("?CallLookup");
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Select");
  EXPECT_EQ(driver.Text("?SW:VertriebNr"), "7");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Vertrieb");
  driver.Press("?CallLookup:2");
  driver.ChooseRow("?Browse:1", 1);
  driver.Press("?Select");
  EXPECT_EQ(driver.Text("?SW:VerliehenAn"), "5");
  EXPECT_EQ(driver.Text("?VER1:Name"), "Müller");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Vertrieb") << "the distributor's name stays";

  // A borrower that no address has is refused at OK, as the distributor is; 0 lends
  // to nobody.
  driver.Type("?SW:VerliehenAn", "99");
  ASSERT_EQ(driver.Title(), "Auswahl / Übersicht Adressen") << driver.Describe();
  driver.Press("?Close");
  driver.Press("?OK");
  ASSERT_TRUE(driver.PendingModal()) << driver.Describe();
  driver.AnswerMessage("OK");
  ASSERT_FALSE(driver.Messages().empty());
  EXPECT_EQ(driver.Messages().back().box.caption, "Field Contents Error");
  ASSERT_EQ(driver.Title(), "Software-daten bearbeiten") << driver.Describe();
  EXPECT_EQ(Stored(), (Rows{"1|Office|||0|0"}));
  driver.Type("?SW:VerliehenAn", "0");
  driver.Press("?OK");
  ASSERT_EQ(driver.Title(), "Software -[Alle-Sortiert nach Bezeichnung]") << driver.Describe();
  EXPECT_EQ(Stored(), (Rows{"1|Office|||7|0"}));
}

}  // namespace
}  // namespace lrd::testing
