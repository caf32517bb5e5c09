// Two windows, or a window and another station, on one address book: every action acts on
// the exact record the user saw, never on one that took its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "address/adressen.h"
#include "address/browse_rufnummern.h"
#include "address_book.h"
#include "core/store/address_files.h"
#include "platform/store/file.h"
#include "platform/text/text.h"
#include "update_form_calls.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kByName = "Adressen [Alle-Sortiert nach Namen]";
constexpr const char* kByNumber = "Adressen [Alle-Sortiert nach Adr-Nr.]";

// Another station's work on the test thread's own connection: the record of `file` whose
// `key` has the values `find` puts into the buffer is changed by `change`, or deleted.
void OnStoredRecord(const store::Declaration& file, const char* key, const std::function<void()>& find,
                    const std::function<void()>& change) {
  ASSERT_TRUE(store::Open(file));
  store::Clear(file);
  find();
  ASSERT_TRUE(store::Get(file, *file.key(key)));
  if (change) {
    change();
    EXPECT_TRUE(store::Put(file));
  } else {
    EXPECT_TRUE(store::Delete(file));
  }
  store::Close(file);
}

void DeleteStoredAddress(int number) {
  OnStoredRecord(db::Adressen, "ADR:KEYADRESSNR", [number] { ADR.AdressNr = number; }, nullptr);
}

Rows StoredNames() {
  Rows names;
  if (!store::Open(db::Adressen)) return names;
  store::SetOrder(db::Adressen, *db::Adressen.key("ADR:KEYADRESSNR"));
  while (store::Next(db::Adressen))
    names.push_back(std::to_string(ADR.AdressNr) + " " + std::string(text::TrimRight(ADR.Name.str())));
  store::Close(db::Adressen);
  return names;
}

class RecordIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  // The first window stays on the name tab, the second goes to the number tab, so their
  // titles tell them apart.
  void OpenTwoBrowses() {
    driver.Start(Adressen, "first");
    driver.Start(Adressen, "second");
    driver.ChooseTab("AdressNr");
    ASSERT_EQ(driver.Title(), kByNumber);
  }
  Rows Names() const { return Column(driver, "?Browse:1", kBrowseName); }

  Driver driver;
};

class RowGoneTest : public RecordIdentityTest, public ::testing::WithParamInterface<const char*> {};

// The second window deletes the highest address and a new one takes its number and its
// place in the store; the first still shows the deleted row.
TEST_P(RowGoneTest, AnActionOnARowDeletedInAnotherWindowCallsNoForm) {
  StoreAddresses({{.number = 1, .name = "Abel"}, {.number = 2, .name = "Berg"}, {.number = 3, .name = "Otto"}});
  OpenTwoBrowses();
  driver.UseWindow(kByName);
  driver.ChooseRow("?Browse:1", 3);

  driver.UseWindow(kByNumber);
  driver.ChooseRow("?Browse:1", 3);
  driver.Press("?Delete");
  driver.UseWindow({});  // the newest window: the form
  driver.Press("?OK");
  driver.UseWindow(kByNumber);
  driver.Press("?Insert");
  driver.UseWindow({});
  ASSERT_EQ(driver.Text("?ADR:AdressNr"), "3");
  driver.Type("?ADR:Name", "Neu");
  driver.Press("?OK");
  ASSERT_EQ(StoredNames(), (Rows{"1 Abel", "2 Berg", "3 Neu"}));

  driver.UseWindow(kByName);
  ASSERT_EQ(Names(), (Rows{"Abel", "Berg", "Otto"}));  // until its next rebuild
  const int beeps = driver.Beeps();
  driver.Press(GetParam());
  EXPECT_EQ(driver.Title(), kByName);  // no form
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(Names(), (Rows{"Abel", "Berg", "Neu"}));
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 3);
  EXPECT_EQ(StoredNames(), (Rows{"1 Abel", "2 Berg", "3 Neu"}));

  // An insert goes on whatever became of the selected row.
  DeleteStoredAddress(3);
  driver.Press("?Insert");
  driver.UseWindow({});
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  driver.Press("?Cancel");
  EXPECT_EQ(StoredNames(), (Rows{"1 Abel", "2 Berg"}));
}

// The further-numbers browse: its last number is deleted elsewhere and a new number takes
// its place in the store.
TEST_P(RowGoneTest, TheFurtherNumbersBrowseCallsNoFormForANumberDeletedElsewhere) {
  StoreAddresses({{.number = 2, .name = "Berg"}});
  StoreFurtherNumber(2, 1, "Büro", "1");
  StoreFurtherNumber(2, 1, "Handy", "2");
  FormCall call;
  driver.Start(CallFormWith(BrowseRufnummern, 0,
                            [] {
                              ADR.AdressNr = 2;
                              ReadForForm("Adressen", "ADR:KEYADRESSNR");
                            },
                            call));
  driver.ChooseRow("?Browse:1", 2);
  ASSERT_TRUE(store::Open(db::AdressRufnummern));
  store::SetRecordOrder(db::AdressRufnummern);
  ASSERT_TRUE(store::Previous(db::AdressRufnummern));
  ASSERT_EQ(text::TrimRight(ADR2.Bezeichnung.str()), "Handy");
  ASSERT_TRUE(store::Delete(db::AdressRufnummern));
  store::Close(db::AdressRufnummern);
  StoreFurtherNumber(2, 1, "Fax", "3");

  const int beeps = driver.Beeps();
  driver.Press(GetParam());
  EXPECT_EQ(driver.Title(), "Weitere Tel/Fax Nummern - eMail Adressen");
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(Column(driver, "?Browse:1", 1), (Rows{"Büro", "Fax"}));
  EXPECT_EQ(StoredFurtherNumbers(), (Rows{"2|1|Büro|1", "2|1|Fax|3"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, RowGoneTest, ::testing::Values("?Change", "?Delete"),
                         [](const auto& info) { return std::string(info.param + 1); });

// A row whose record another station changed (not replaced) is still that record: the
// first press opens the form on it as stored now, and the page shows it afterwards.
TEST_F(RecordIdentityTest, AChangeOfARowChangedElsewhereOpensTheFormOnTheStoredVersion) {
  StoreAddresses({{.number = 1, .name = "Abel"}, {.number = 2, .name = "Berg"}});
  driver.Start(Adressen, "browse");
  driver.ChooseRow("?Browse:1", 2);
  OnStoredRecord(db::Adressen, "ADR:KEYADRESSNR", [] { ADR.AdressNr = 2; }, [] { ADR.Vorname = "Udo"; });
  const int beeps = driver.Beeps();
  driver.Press("?Change");
  EXPECT_EQ(driver.Beeps(), beeps);
  EXPECT_EQ(driver.Title(), "Adresse bearbeiten  (Berg)");
  EXPECT_EQ(driver.Text("?ADR:Vorname"), "Udo");
  driver.Press("?Cancel");
  EXPECT_EQ(driver.Title(), kByName);
  EXPECT_EQ(Column(driver, "?Browse:1", kBrowseVorname)[1], "Udo");
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 2);
}

// Form A reserves number 2; elsewhere that record is deleted and a new address takes
// number 2. A's cancel must leave the new address alone.
TEST_F(RecordIdentityTest, ACancelledInsertDeletesOnlyTheRecordItReserved) {
  StoreAddresses({{.number = 1, .name = "Abel"}});
  driver.Start(Adressen, "browse");
  driver.Press("?Insert");
  ASSERT_EQ(driver.Text("?ADR:AdressNr"), "2");
  DeleteStoredAddress(2);
  StoreAddresses({{.number = 2, .name = "Neu"}});
  driver.Press("?Cancel");
  EXPECT_EQ(StoredNames(), (Rows{"1 Abel", "2 Neu"}));
  EXPECT_EQ(Names(), (Rows{"Abel", "Neu"}));

  // Nor does its OK write over the new address.
  driver.Press("?Insert");
  ASSERT_EQ(driver.Text("?ADR:AdressNr"), "3");
  DeleteStoredAddress(3);
  StoreAddresses({{.number = 3, .name = "Fremd"}});
  driver.Type("?ADR:Name", "Meins");
  driver.Press("?OK");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Messages().back().box.caption, "Record Retrieval Error") << "its record is gone, said once";
  EXPECT_EQ(driver.Title(), kByName) << "and the form closed";
  EXPECT_EQ(StoredNames(), (Rows{"1 Abel", "2 Neu", "3 Fremd"}));
}

// The delete form is open on Berg when another station changes Berg: OK shows the
// changed record instead of deleting it, and a second OK deletes what is now shown.
TEST_F(RecordIdentityTest, DeletingARecordChangedElsewhereShowsTheChangeFirst) {
  StoreAddresses({{.number = 1, .name = "Abel"}, {.number = 2, .name = "Berg"}});
  StoreFurtherNumber(2, 1, "Büro", "1");
  driver.Start(Adressen, "browse");
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Delete");
  ASSERT_EQ(driver.Title(), "Adresse löschen ?  (Berg)");
  OnStoredRecord(db::Adressen, "ADR:KEYADRESSNR", [] { ADR.AdressNr = 2; }, [] { ADR.Vorname = "Udo"; });
  driver.Press("?OK");
  driver.AnswerMessage("OK");
  ASSERT_FALSE(driver.Messages().empty());
  EXPECT_EQ(driver.Messages().back().box.caption, "Record Was Not Updated");
  EXPECT_EQ(driver.Title(), "Adresse löschen ?  (Berg)");
  EXPECT_EQ(driver.Text("?ADR:Vorname"), "Udo");
  EXPECT_EQ(StoredNames(), (Rows{"1 Abel", "2 Berg"}));
  EXPECT_EQ(StoredFurtherNumbers(), Rows{"2|1|Büro|1"});
  driver.Press("?OK");
  EXPECT_EQ(StoredNames(), Rows{"1 Abel"});
  EXPECT_TRUE(StoredFurtherNumbers().empty());
  EXPECT_EQ(Names(), Rows{"Abel"});
}

TEST_F(RecordIdentityTest, FurtherNumbersWaitForAnAddress) {
  driver.Start(Adressen, "browse");
  EXPECT_FALSE(driver.Enabled("?Button7"));
  driver.Press("?Insert");
  driver.Type("?ADR:Name", "Abel");
  driver.Press("?OK");
  EXPECT_TRUE(driver.Enabled("?Button7"));
}

}  // namespace
}  // namespace lrd::testing
