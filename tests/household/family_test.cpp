// The family data: the family record, its members and its insurance contracts.
#include "household/family/familien_daten.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/form/history_record.h"
#include "core/store/family_files.h"
#include "cash_store.h"
#include "family_store.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/text/day.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;
using text::MakeDate;

// Starts each test with a blank family buffer and a blank history for the family form. The
// members' and the insurance list both name their control ?Browse:1, so the helper that reads a
// column serves whichever of them is in front.
class FamilyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    // The history lasts for the program's run: each test starts a run of its own.
    FAM = {};
    // The copy is taken from the buffer, so FAM has to be blanked first. Otherwise a record saved
    // by an earlier test would come back through the history key, and the test that expects an
    // empty town before the first save would fail.
    HistoryRecord("FamilienDaten", db::Familie) = TakeCopy(db::Familie);
  }
  void Open() { driver.Start(FamilienDaten, "FamilienDaten"); }
  // A failed ASSERT in a helper leaves the helper but not the test that called it, so the test's
  // own steps still run after a wrong title here.
  void OpenMembers() {
    Open();
    driver.Press("?Button4");
    ASSERT_EQ(driver.Title(), "Familienmitglieder Sortiert nach Namen");
  }
  // Counts cells from 1, while Column is given one less: Cells(2) asks it for 1, the name in the
  // members' list.
  Rows Cells(int cell) const { return Column(driver, "?Browse:1", cell - 1); }

  Driver driver;
};

TEST_F(FamilyTest, AFirstStartReservesTheFamilyRecordThatOkFills) {
  Open();
  EXPECT_EQ(driver.Title(), "Familiendaten erfassen  (New)");
  // The record has number 1 and seven empty fields; OK later fills this same record instead of
  // adding another.
  EXPECT_EQ(StoredFamilies(), (Rows{"1|||||||"})) << "reserved as soon as the window shows";
  EXPECT_EQ(driver.Tip("?Cancel"), "Aktion Abbrechen");
  EXPECT_EQ(driver.Rows("?FAM:Anrede"), (Rows{"Familie", "Herr", "Frau"}));
  driver.ChooseEntry("?FAM:Anrede", "Familie");
  driver.Type("?FAM:Name", "Musterfrau");
  driver.Type("?FAM:Ort", "Beispielstadt");
  driver.Type("?FAM:Tel", "0000 111111");
  driver.Type("?FAM:Hausarzt", "Dr. Erfunden");
  driver.ChooseTab("Notizen");
  driver.Type("?FAM:Notizen", "Schlüssel beim Nachbarn");
  driver.Press("?OK");
  EXPECT_FALSE(driver.Running());
  EXPECT_EQ(StoredFamilies(), (Rows{"1|Familie||Musterfrau|Beispielstadt|0000 111111|Dr. Erfunden|Schlüssel beim Nachbarn"}));

  // The second start finds the saved record, so the form opens for a change and has the name in
  // its title.
  Open();
  EXPECT_EQ(driver.Title(), "Familiendaten bearbeiten  (Musterfrau)");
  EXPECT_EQ(driver.Text("?FAM:Ort"), "Beispielstadt");
}

TEST_F(FamilyTest, ACancelledFirstStartKeepsTheBlankRecordForTheNext) {
  Open();
  driver.Type("?FAM:Name", "Vergessen");
  driver.Press("?Cancel");
  // Cancel drops the typed name but leaves the reserved record, unlike the members' form, whose
  // reserved record goes with the cancel. The next start therefore changes record 1 and adds none.
  EXPECT_EQ(StoredFamilies(), (Rows{"1|||||||"}));
  Open();
  EXPECT_EQ(driver.Title(), "Familiendaten bearbeiten  ()");
  driver.Press("?OK");  // unchanged: nothing written
  EXPECT_EQ(StoredFamilies(), (Rows{"1|||||||"}));
}

TEST_F(FamilyTest, TheFormEditsTheFirstRecordOnlyAndKeepsItsChangeAcrossTheLists) {
  // Stored with the higher number first, so that record order and number order differ: the form
  // must take 7, the first record, and not 3, the lowest number.
  StoreFamily(7, "Erste", "Nirgendwo");
  StoreFamily(3, "Zweite");
  Open();
  EXPECT_EQ(driver.Title(), "Familiendaten bearbeiten  (Erste)");
  // This change is still unsaved while both lists are opened and closed over the form; it has to
  // outlast them and reach the store with OK.
  driver.Type("?FAM:Ort", "Irgendwo");
  driver.Press("?Button4");
  driver.Press("?Close");
  driver.Press("?Button5");
  EXPECT_EQ(driver.Title(), "Versicherungen Sortiert nach Versicherungsart");
  driver.Press("?Close");
  EXPECT_EQ(driver.Title(), "Familiendaten bearbeiten  (Erste)");
  EXPECT_EQ(driver.Text("?FAM:Ort"), "Irgendwo");
  driver.Press("?OK");
  EXPECT_EQ(StoredFamilies(), (Rows{"7|||Erste|Irgendwo|||", "3|||Zweite||||"}));
}

TEST_F(FamilyTest, AFamilyRecordChangedByAnotherWindowMeanwhileIsShownNotOverwritten) {
  StoreFamily(1, "Muster", "Alt");
  Open();
  driver.Type("?FAM:Ort", "Hier");
  {
    // Plays the other window: reads the first record in record order and writes it back with
    // another town, while the form still holds its own unsaved one. Reading comes first so that
    // FAM has the whole record and the town is all that differs.
    store::Open(db::Familie);
    store::SetRecordOrder(db::Familie);
    ASSERT_TRUE(store::Next(db::Familie));
    FAM.Ort = "Dort";
    ASSERT_TRUE(store::Put(db::Familie));
    store::Close(db::Familie);
  }
  driver.Press("?OK");
  ASSERT_TRUE(driver.PendingModal()) << "message 38";
  EXPECT_NE(BoxText(driver).find("changed"), std::string::npos) << BoxText(driver);
  driver.AnswerMessage("OK");
  EXPECT_TRUE(driver.Running());
  EXPECT_EQ(driver.Text("?FAM:Ort"), "Dort") << "the record as now stored";
  // The refused OK wrote nothing: the store keeps the other window's town and the typed one is
  // gone from the form.
  EXPECT_EQ(StoredFamilies(), (Rows{"1|||Muster|Dort|||"}));
  driver.Type("?FAM:Ort", "Hier");
  // The form now starts from the record as last stored, so the same change typed again no longer
  // conflicts and is saved.
  driver.Press("?OK");
  EXPECT_FALSE(driver.Running());
  EXPECT_EQ(StoredFamilies(), (Rows{"1|||Muster|Hier|||"}));
}

TEST_F(FamilyTest, TheHistoryKeyRestoresWhatOkLastTriedToSave) {
  StoreFamily(1, "Muster", "Berlin");
  Open();
  // The key puts the field's value from the history into the form. The history is still blank, so
  // the town on the screen is emptied although Berlin is stored.
  driver.Key("?FAM:Ort", "Ctrl+'");
  EXPECT_EQ(driver.Text("?FAM:Ort"), "") << "nothing saved yet in this run";
  // Puts back the stored town, so the record is the same as before. OK must remember it for the
  // history all the same.
  driver.Type("?FAM:Ort", "Berlin");
  driver.Press("?OK");
  Open();
  driver.Type("?FAM:Ort", "Bonn");
  driver.Key("?FAM:Ort", "Ctrl+'");
  EXPECT_EQ(driver.Text("?FAM:Ort"), "Berlin");
  driver.Press("?Cancel");
}

TEST_F(FamilyTest, MembersKeepTheirHealthBankAndVaccinationData) {
  OpenMembers();
  EXPECT_FALSE(driver.Enabled("?Change"));
  driver.Press("?Insert");
  EXPECT_EQ(driver.Title(), "Daten erfassen (Familienmitglied)");
  EXPECT_EQ(driver.Text("?FAM1:MitgliedNr"), "1");
  EXPECT_EQ(StoredMembers().size(), 1u) << "reserved at once";
  driver.Type("?FAM1:Name", "Erika");
  driver.Type("?FAM1:Geburtstag", "3.4.1990");
  // Typed without blanks and with a small letter, the number is put into its form: two digits, six
  // digits, a capital letter, three digits.
  driver.Type("?FAM1:SozialversicherungsNr", "12345678a901");
  EXPECT_EQ(driver.Text("?FAM1:SozialversicherungsNr"), "12 345678 A 901");
  driver.Type("?FAM1:BLZ", "100 200 30");
  driver.ChooseEntry("?FAM1:Blutgruppe", "AB");
  driver.ChooseTab("Kinderkrankheiten");
  driver.Check("?FAM1:ImpfungDiphterie");
  driver.Type("?FAM1:DiphterieAm", "1.6.1991");
  driver.Type("?FAM1:ArztDiphterie", "Dr. Ausgedacht");
  driver.Press("?OK");
  EXPECT_EQ(driver.Title(), "Familienmitglieder Sortiert nach Namen");
  // The birthday typed as 3.4.1990 comes back as 3 April 1990, and the 1 after the bank code is
  // the checked vaccination, followed by its date and doctor.
  EXPECT_EQ(StoredMembers(), (Rows{"1|Erika|03.04.1990|12 345678 A 901|100 200 30|1|01.06.1991|Dr. Ausgedacht"}));
  EXPECT_EQ(Cells(3), (Rows{"03.04.1990"}));
  EXPECT_EQ(Cells(7), (Rows{"AB"}));

  // Opens the record again from the list, to show that the data of the second tab is read back and
  // not merely stored.
  driver.Press("?Change");
  EXPECT_EQ(driver.Title(), "Daten bearbeiten (Familienmitglied)");
  EXPECT_EQ(driver.Text("?FAM1:DiphterieAm"), "01.06.1991");
  driver.Press("?Cancel");
}

TEST_F(FamilyTest, ValuesThatDoNotFitTheirFieldsAreRefused) {
  OpenMembers();
  driver.Press("?Insert");
  // The insurance number fails by being too short, by a digit in the letter's place and by one
  // digit too many; the bank code by seven digits instead of eight and by letters. The year 1700
  // is refused although the day exists.
  const std::pair<const char*, const char*> cases[] = {
      {"?FAM1:Geburtstag", "31.02.1990"}, {"?FAM1:Geburtstag", "1.1.1700"}, {"?FAM1:Geburtstag", "gestern"},
      {"?FAM1:SozialversicherungsNr", "12 3456"}, {"?FAM1:SozialversicherungsNr", "12 345678 1 901"},
      {"?FAM1:SozialversicherungsNr", "12 345678 A 9012"}, {"?FAM1:BLZ", "1002003"}, {"?FAM1:BLZ", "ABC 200 30"},
  };
  // All cases are typed into one open form, so a refusal must leave the field empty or it would
  // disturb the next case for the same field.
  for (const auto& [control, typed] : cases) {
    const int beeps = driver.Beeps();
    driver.Type(control, typed);
    EXPECT_EQ(driver.Beeps(), beeps + 1) << control << " " << typed;
    EXPECT_EQ(driver.Text(control), "") << control << " " << typed;
  }
  driver.Press("?Cancel");
  EXPECT_TRUE(StoredMembers().empty()) << "the reserved member goes with the cancel";
}

TEST_F(FamilyTest, TheStepLocatorWalksThroughAnInitialAndTheTabsLeaveOutBlankKeys) {
  StoreMember({1, "Anna", MakeDate(1, 2, 1980)});
  StoreMember({2, "Bernd", MakeDate(5, 6, 1975)});
  // Berta has no birthday and member 5 has no name, so each is missing from one tab and present in
  // the other.
  StoreMember({3, "Berta", 0});
  StoreMember({4, "Carl", MakeDate(7, 8, 2010)});
  StoreMember({5, "", MakeDate(9, 9, 2012)});
  OpenMembers();
  EXPECT_EQ(Cells(2), (Rows{"Anna", "Bernd", "Berta", "Carl"}));
  // From Anna in row 1, \"b\" goes to Bernd, the next to Berta, and a third returns to Bernd, with
  // capital and small letters alike. Carl is the only \"c\", so the second \"c\" stays on him.
  const std::pair<const char*, int> steps[] = {{"b", 2}, {"B", 3}, {"b", 2}, {"c", 4}, {"c", 4}, {"a", 1}};
  for (const auto& [key, row] : steps) {
    driver.Key("?Browse:1", key);
    EXPECT_EQ(driver.SelectedRow("?Browse:1"), row) << key;
  }
  driver.ChooseTab("Geburtstag");
  EXPECT_EQ(driver.Title(), "Familienmitglieder Sortiert nach Geburtsdatum");
  // Ordered by date: 1975, 1980, 2010, 2012. The last is the member without a name, listed here
  // because the birthday is this tab's key.
  EXPECT_EQ(Cells(2), (Rows{"Bernd", "Anna", "Carl", ""}));
  driver.Key("?Browse:1", "7");
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 1) << "every birthday is above one digit";
}

TEST_F(FamilyTest, ADeleteNeedsOkInTheDisabledFormAndTheNextNumberFollowsTheHighest) {
  for (int n = 1; n <= 5; ++n) StoreMember({n, "M" + std::to_string(n), 0});
  OpenMembers();
  driver.ChooseRow("?Browse:1", 5);
  driver.Press("?Delete");
  EXPECT_EQ(driver.Title(), "Daten löschen ? (Familienmitglied)");
  EXPECT_FALSE(driver.Hidden("?Trash"));
  // The delete form shows the data with its fields locked; OK is what deletes.
  EXPECT_FALSE(driver.Enabled("?FAM1:Name"));
  driver.Press("?OK");
  EXPECT_EQ(Cells(2), (Rows{"M1", "M2", "M3", "M4"}));
  driver.Press("?Insert");
  // The highest number left is 4, so the 5 just freed is given out again. A number is thus not
  // unique over time, only among the members stored.
  EXPECT_EQ(driver.Text("?FAM1:MitgliedNr"), "5");
  driver.Press("?Cancel");
}

TEST_F(FamilyTest, AMemberDeletedByAnotherWindowIsNeverOpened) {
  StoreMember({1, "Anna", 0});
  StoreMember({2, "Bernd", 0});
  OpenMembers();
  driver.ChooseRow("?Browse:1", 2);
  // The open list still shows Bernd at this moment, so Change starts from a row whose record no
  // longer exists.
  DeleteMember(2);
  const int beeps = driver.Beeps();
  driver.Press("?Change");
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(driver.Title(), "Familienmitglieder Sortiert nach Namen");
  EXPECT_EQ(Cells(2), (Rows{"Anna"}));
  // An untouched member reads as number, name, three empty fields, 0 for not vaccinated, then no
  // date and no doctor.
  EXPECT_EQ(StoredMembers(), (Rows{"1|Anna||||0||"}));
}

TEST_F(FamilyTest, HistoryNeverCopiesAMembersNumber) {
  StoreMember({1, "Anna", 0});
  OpenMembers();
  driver.Press("?Change");
  driver.Type("?FAM1:Name", "Anne");
  driver.Press("?OK");
  driver.Press("?Insert");
  EXPECT_EQ(driver.Text("?FAM1:MitgliedNr"), "2");
  // The history holds member 1 as just saved. The name comes from it, but the new record keeps its
  // reserved 2; with the old number it would clash with Anne's own record.
  driver.Key("?FAM1:Name", "Ctrl+'");
  EXPECT_EQ(driver.Text("?FAM1:Name"), "Anne");
  EXPECT_EQ(driver.Text("?FAM1:MitgliedNr"), "2");
  driver.Press("?OK");
  EXPECT_EQ(StoredMembers(), (Rows{"1|Anne||||0||", "2|Anne||||0||"}));
}

TEST_F(FamilyTest, ANewContractIsMonthlyAndItsPremiumShowsInBothNotations) {
  Open();
  driver.Press("?Button5");
  driver.Press("?Insert");
  EXPECT_EQ(driver.Title(), "Versicherungsdaten erfassen");
  EXPECT_EQ(driver.Value("?VER:Abrechnung"), 1);
  // The reserved record already has interval 1, so monthly is set before the form is filled in and
  // not first by OK.
  EXPECT_EQ(StoredInsurances(), (Rows{"1|||0|0.00|1"}));
  driver.Type("?VER:Versicherungsart", "Hausrat");
  driver.Type("?VER:VertragsNr", "HR-0001");
  driver.Type("?VER:VertragsHöhe", "50000");
  driver.Type("?VER:Beitrag", "1234,5");
  // The form reads the comma as the decimal sign and shows 1.234,50; the list shows the same
  // amount as 1,234.50, and the store helper gives it without grouping. A change to one notation
  // must leave the other alone.
  EXPECT_EQ(driver.Text("?VER:Beitrag"), "1.234,50");
  const int beeps = driver.Beeps();
  driver.Type("?VER:VertragsHöhe", "9999999999");
  EXPECT_EQ(driver.Beeps(), beeps + 1) << "beyond the field's range";
  driver.ChooseRadio("?VER:Abrechnung", "Jährlich");
  driver.Press("?OK");
  // The sum is still 50000, so the refused ten-digit entry left the earlier value in place. Yearly
  // is stored as 4.
  EXPECT_EQ(StoredInsurances(), (Rows{"1|Hausrat|HR-0001|50000|1234.50|4"}));
  EXPECT_EQ(Cells(6), (Rows{"1,234.50"}));
  EXPECT_EQ(Cells(4), (Rows{"50,000"}));
}

TEST_F(FamilyTest, ContractTabsLeaveOutBlankKeysAndOnlyTheNumberTabLocates) {
  // Contract 2 has no kind and contract 3 no number, so each tab leaves out a different one of the
  // three.
  StoreInsurance(1, "Kfz", "K-77");
  StoreInsurance(2, "", "A-11");
  StoreInsurance(3, "Leben", "");
  Open();
  driver.Press("?Button5");
  EXPECT_EQ(Cells(1), (Rows{"Kfz", "Leben"}));
  driver.Key("?Browse:1", "l");
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 1) << "the kind tab has no locator";
  driver.ChooseTab("Vertrags Nr.");
  EXPECT_EQ(driver.Title(), "Versicherungen Sortiert nach VertragsNr");
  EXPECT_EQ(Cells(2), (Rows{"A-11", "K-77"}));
  driver.Key("?Browse:1", "k");
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 2);
  // Deletes K-77, the row the locator has just found; A-11 is then the only row left in this tab.
  driver.Press("?Delete");
  driver.Press("?OK");
  driver.ChooseRow("?Browse:1", 1);
  driver.Press("?Delete");
  driver.Press("?OK");
  // Contract 3 is still stored, but without a number it has no place in this tab. Change and
  // Delete go by the rows shown, not by what the table holds.
  EXPECT_TRUE(driver.Rows("?Browse:1").empty());
  EXPECT_FALSE(driver.Enabled("?Change"));
  EXPECT_FALSE(driver.Enabled("?Delete"));
}

}  // namespace
}  // namespace lrd::testing
