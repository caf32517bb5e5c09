// The tools browse and tool form where they differ from the other collections: the lent
// tab located by the borrowers' first digits, and the purchase date and warranty.
#include <gtest/gtest.h>

#include <filesystem>

#include "collections/tools/tools.h"
#include "core/store/tool_files.h"
#include "platform/text/day.h"
#include "music_store.h"
#include "stored_records.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr char kList[] = "?Browse:1";
constexpr int kVerliehenAn = 15;  // after the two coloured columns' colours

class WerkzeugTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  void Open() {
    driver.StartProcedure("Werkzeug");
    ASSERT_EQ(driver.Title(), "Werkzeuge -[Alle-Sortiert nach Bezeichnung]") << driver.Describe();
  }
  std::string SelectedBorrower() const {
    const int row = driver.SelectedRow(kList);
    return row < 1 ? "" : Column(driver, kList, kVerliehenAn).at(static_cast<std::size_t>(row - 1));
  }

  Driver driver;
};

TEST_F(WerkzeugTest, ATypedDigitOnTheLentTabFindsTheFirstBorrowerNumberNotLessAndStepsThroughEqualFirstDigits) {
  StoreAddress(12, "Schmidt", "Jan", "0711 3");
  std::vector<FieldValues> tools;
  int number = 0;
  for (int borrower : {35, 3, 31, 12, 0})
    tools.push_back({{"WER:WerkzeugNr", ++number}, {"WER:Bezeichnung", "Zange"}, {"WER:VerliehenAn", borrower}});
  StoreRecords(db::Werkzeuge, tools);
  Open();
  driver.ChooseTab("Verliehen");
  ASSERT_EQ(driver.Title(), "Werkzeuge -[Filter auf verliehene Werkzeuge]");
  EXPECT_EQ(Column(driver, kList, kVerliehenAn), (Rows{"3", "12", "31", "35"})) << "only the lent tools";
  EXPECT_EQ(driver.Text("?VerleihInfo"), "Adresse nicht gefunden !");

  // On 3, "3" moves to 12, which does not begin with 3, so it goes back to 3.
  driver.ChooseRow(kList, 1);
  for (const auto& [key, selected] : {std::pair{"3", "3"}, {"1", "3"}, {"4", "12"}}) {
    driver.Key(kList, key);
    EXPECT_EQ(SelectedBorrower(), selected) << "after " << key;
  }
  EXPECT_EQ(driver.Text("?VerleihInfo"), "Schmidt,Jan () 0711 3") << "the borrower of the tool selected";
  // On 31, "3" moves to 35; at the end of the list the selection stays.
  driver.ChooseRow(kList, 3);
  for (int i = 0; i < 2; ++i) {
    driver.Key(kList, "3");
    EXPECT_EQ(SelectedBorrower(), "35");
  }
}

TEST_F(WerkzeugTest, ANewToolHasSixMonthsWarrantyAndTakesAPurchaseDateFromTheCalendar) {
  Open();
  driver.Press("?Insert");
  ASSERT_EQ(driver.Title(), "Werkzeug-Daten erfassen") << driver.Describe();
  EXPECT_EQ(driver.Text("?WER:WerkzeugNr"), "1");
  EXPECT_EQ(driver.Text("?WER:Garantie"), "6");
  driver.Press("?DateLookup:2");
  ASSERT_EQ(driver.Title(), "1.01.2025") << "the calendar starts on today";
  driver.Press("?Row2Col3");
  driver.Press("?Close");
  EXPECT_EQ(driver.Text("?WER:Kaufdatum"), "8.01.2025");
  EXPECT_EQ(driver.Text("?WER:VerliehenAm"), "") << "the lending date is another field";

  // The spin refuses a warranty beyond 144 months; no range message.
  const int beeps = driver.Beeps();
  driver.Type("?WER:Garantie", "150");
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_TRUE(driver.Messages().empty());
  driver.Type("?WER:Garantie", "144");
  driver.Type("?WER:Bezeichnung", "Bohrmaschine");
  driver.Press("?OK");
  ASSERT_EQ(driver.Title(), "Werkzeuge -[Alle-Sortiert nach Bezeichnung]") << driver.Describe();
  EXPECT_EQ(StoredRecords(db::Werkzeuge, {"WER:WerkzeugNr", "WER:Bezeichnung", "WER:Kaufdatum", "WER:Garantie",
                                          "WER:VerliehenAm"}),
            (Rows{"1|Bohrmaschine|" + std::to_string(text::MakeDate(1, 8, 2025)) + "|144|0"}));
}

}  // namespace
}  // namespace lrd::testing
