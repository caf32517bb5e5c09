// Failures inside the transaction of an address change or delete, changes made by
// another connection meanwhile, and the link snapshot across saves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/integrity/integrity.h"
#include "core/integrity/link_snapshot.h"
#include "core/store/files.h"
#include "platform/store/fault.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "tests/core/integrity/store_fixture.h"

namespace lrd {
namespace {

using integrity_test::AddRow;
using integrity_test::Column;
using integrity_test::DumpStore;
using ::testing::HasSubstr;
using Strings = std::vector<std::string>;

// Gives every test a store in which address 7 is referenced from each dependent file and address 8
// serves as the bystander that must stay untouched.
class AddressIntegrity : public ::testing::Test {
 protected:
  void SetUp() override {
    integrity_test::CreateStore();
    ASSERT_TRUE(AddRow(db::Adressen, {{"AdressNr", 7}, {"Name", "Meier"}, {"Kategorie", "Freunde"}}));
    ASSERT_TRUE(AddRow(db::Adressen, {{"AdressNr", 8}, {"Name", "Kunz"}}));
    ASSERT_TRUE(AddRow(db::AdressKategorie, {{"Kategorie", "Freunde"}}));
    ASSERT_TRUE(AddRow(db::AdressBuffer, {{"SYSID", 7}}));
    // Two numbers for address 7 make a cascade go past the first match, and the one for address 8
    // shows whether it goes too far.
    for (int nr : {7, 7, 8}) ASSERT_TRUE(AddRow(db::AdressRufnummern, {{"AdressNr", nr}, {"Nummer", "0711"}}));
    ASSERT_TRUE(AddRow(db::Buecher, {{"BuchNr", 1}, {"VerliehenAn", 7}}));
    ASSERT_TRUE(AddRow(db::Software, {{"SoftwareNr", 1}, {"VertriebNr", 7}, {"VerliehenAn", 7}}));
    ASSERT_TRUE(AddRow(db::Termine, {{"TERMINNR", 1}, {"MitWem", 7}}));
    ASSERT_TRUE(AddRow(db::Werkzeuge, {{"WerkzeugNr", 1}, {"VerliehenAn", 7}}));
    ASSERT_TRUE(AddRow(db::Titel, {{"AlbumNr", 1}, {"VerliehenAn", 7}}));
    ASSERT_TRUE(AddRow(db::Video, {{"VideoNr", 1}, {"VerliehenAn", 7}}));
    // Taken after the last row, as the state a rolled back transaction must restore.
    before = DumpStore();
  }
  void TearDown() override {
    // Faults are cleared first, so that one left armed can hit neither the closing of the store
    // nor the next test.
    store::ClearFaults();
    integrity_test::CloseStore();
  }

  // On a program thread: loads address `nr` watched, as a form does, runs `work`.
  template <class Work>
  void OnForm(std::int32_t nr, Work work) {
    // If the address is not found, work is skipped and result keeps its -1, which makes the test's
    // check of it fail.
    driver.Start([nr, work] {
      store::Open(db::Adressen);
      store::Clear(db::Adressen);
      ADR.AdressNr = nr;
      store::Watch(db::Adressen);
      if (!store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR"))) return;
      // Must come before work changes the number: the snapshot keeps 7, and with it the update can
      // still find the dependent records once ADR.AdressNr is 70.
      IntegritySnapshotAdressen();
      work();
      store::Close(db::Adressen);
    });
  }

  // Answers the one message box that is open, after checking no transaction holds the
  // store while it is shown; returns it.
  ui::MessageBoxRequest AnswerTheMessage() {
    EXPECT_TRUE(driver.PendingModal());
    // Opening a transaction from the test thread is the probe: it fails if the program still holds
    // one. The Rollback ends the probe at once, so it does not stand in the program's way.
    EXPECT_TRUE(store::Logout(1, {&db::Labels})) << "a transaction stayed open across the message";
    store::Rollback();
    driver.AnswerMessage("OK");
    EXPECT_EQ(driver.Messages().size(), 1u);
    // With no message an empty request is returned, so the caller's comparisons fail instead of
    // back() being called on an empty vector.
    return driver.Messages().empty() ? ui::MessageBoxRequest{} : driver.Messages().back().box;
  }

  testing::Driver driver;
  std::string before;
  // Differs from the answers the tests expect, 0 for done, 1 for failed and 2 for changed by
  // another station, so work that did not run is noticed.
  int result = -1;
};

// The table is the name under which the fault is injected, while text holds the file label the
// message must show; the two differ, as with MUSTITEL and Titel. The name becomes part of the test
// name, so it may hold only letters, digits and underscores.
struct FaultCase {
  const char* name;
  bool remove;  // else a change of the address number
  store::Operation op;
  const char* table;
  const char* caption;
  const char* text;
};

// The cases follow each transaction from its opening through the parent and dependent files to the
// commit. Late failures such as VIDEO or the commit matter most, because by then earlier writes
// have to be undone. A commit belongs to no single table, so its table name is empty.
const FaultCase kFaults[] = {
    {"FramingDelete", true, store::Operation::Logout, "ADRBUFF", "Transaction Framing Error",
     "attempting to frame the delete transaction on Adressen.  Delete transaction cancelled."},
    {"RereadParent", true, store::Operation::Reget, "ADRESSEN", "Record Retrieval Error",
     "record from the Adressen file.  Returning to previous window."},
    {"DeleteChild", true, store::Operation::Delete, "ADRRUF", "Delete Operation Error",
     "when attempting to delete a record from the file AdressRufnummern."},
    {"ReadChild", true, store::Operation::Next, "TERMIN", "Record Retrieval Error",
     "record from the Termine file.  Returning to previous window."},
    {"ClearChild", true, store::Operation::Put, "WERKZEUG", "Update Operation Error", "Probable Cause: Werkzeuge."},
    {"ClearLastChild", true, store::Operation::Put, "VIDEO", "Update Operation Error", "Probable Cause: Video."},
    {"DeleteParent", true, store::Operation::Delete, "ADRESSEN", "Delete Operation Error",
     "when attempting to delete a record from the file Adressen."},
    {"CommitDelete", true, store::Operation::Commit, "", "Delete Operation Error",
     "when attempting to delete a record from the file Adressen."},
    {"FramingUpdate", false, store::Operation::Logout, "TERMIN", "Transaction Framing Error",
     "attempting to frame the update transaction on Adressen.  Update transaction cancelled."},
    {"RewriteParent", false, store::Operation::Put, "ADRESSEN", "Update Operation Error",
     "Probable Cause: Adressen."},
    {"CascadeChild", false, store::Operation::Put, "SOFTWARE", "Update Operation Error", "Probable Cause: Software."},
    {"CascadeRead", false, store::Operation::Next, "MUSTITEL", "Record Retrieval Error",
     "record from the Titel file.  Returning to previous window."},
    {"CommitUpdate", false, store::Operation::Commit, "", "Update Operation Error", "Probable Cause: Adressen."},
};

class AddressFaults : public AddressIntegrity, public ::testing::WithParamInterface<FaultCase> {};

// Makes googletest print the case name instead of the bytes of the struct. It must stay in the
// namespace of FaultCase to be found.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

TEST_P(AddressFaults, RollBackEverythingAndShowOneMessageNamingTheFile) {
  const FaultCase& c = GetParam();
  // Armed before the form thread starts. OnForm loads the address with a plain Get, which none of
  // the cases injects, so the fault strikes inside the integrity routine.
  store::InjectFault(c.op, c.table, 90);
  OnForm(7, [this, &c] {
    if (c.remove) {
      result = IntegrityDeleteAdressen();
    } else {
      ADR.AdressNr = 70;
      result = IntegrityUpdateAdressen(1);
    }
  });
  const ui::MessageBoxRequest box = AnswerTheMessage();
  EXPECT_EQ(box.caption, c.caption);
  EXPECT_THAT(box.text, HasSubstr(c.text));
  EXPECT_THAT(box.text, HasSubstr("injected fault"));  // the saved error, not the rollback's
  EXPECT_EQ(result, 1);
  // Compares the whole store, so a single dependent record left changed or deleted fails the case.
  EXPECT_EQ(DumpStore(), before);
}

INSTANTIATE_TEST_SUITE_P(InTheMiddle, AddressFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs once for each value of fromForm, which decides only the wording of the message expected
// here. The conflict answers 2 and puts "Theirs" into the buffer; saving "Mine" again on top of
// that version then answers 0.
TEST_F(AddressIntegrity, ChangeByAnotherConnectionAnswers2WithItsVersionAndASecondSaveWrites) {
  for (std::uint8_t fromForm : {1, 0}) {
    SCOPED_TRACE(fromForm);
    // A fresh driver for each round, because exactly one message is expected and the first round's
    // would otherwise still be listed.
    testing::Driver local;
    int second = -1;
    std::string shown;
    local.Start([&] {
      store::Open(db::Adressen);
      ADR.AdressNr = 7;
      store::Watch(db::Adressen);
      store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR"));
      IntegritySnapshotAdressen();
      store::SetField(db::Adressen, "Name", "Mine");
      // Another thread acts as the other station. It has its own ADR buffer, so "Theirs" reaches
      // the store without overwriting "Mine" here, and the join makes sure it is stored before the
      // save.
      std::thread other([] {
        store::Open(db::Adressen);
        ADR.AdressNr = 7;
        store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR"));
        store::SetField(db::Adressen, "Name", "Theirs");
        store::Put(db::Adressen);
        store::Close(db::Adressen);
      });
      other.join();
      result = IntegrityUpdateAdressen(fromForm);
      // Read before the next line overwrites the name, to prove that the answer 2 came with the
      // other station's version.
      shown = text::ToText(store::GetField(db::Adressen, "Name"));
      store::SetField(db::Adressen, "Name", "Mine");
      second = IntegrityUpdateAdressen(1);
      store::Close(db::Adressen);
    });
    ASSERT_TRUE(local.PendingModal());
    local.AnswerMessage("OK");
    ASSERT_EQ(local.Messages().size(), 1u);
    const ui::MessageBoxRequest& box = local.Messages()[0].box;
    if (fromForm) {
      EXPECT_EQ(box.caption, "Record Was Not Updated");
    } else {
      EXPECT_EQ(box.caption, "Update Operation Error");
      EXPECT_EQ(box.text, "This record was changed by another station.");
    }
    EXPECT_EQ(result, 2);
    EXPECT_EQ(shown, "Theirs");
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Column(db::Adressen, "Name"), (Strings{"Mine", "Kunz"}));
  }
}

TEST_F(AddressIntegrity, DeleteOfARecordGoneMeanwhileFailsWithoutTouchingOthers) {
  driver.Start([this] {
    store::Open(db::Adressen);
    ADR.AdressNr = 7;
    store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR"));
    std::thread other([] {
      store::Open(db::Adressen);
      ADR.AdressNr = 7;
      store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR"));
      // Deletes only the address itself, past the integrity routine, so the records that depend on
      // address 7 remain.
      store::Delete(db::Adressen);
      store::Close(db::Adressen);
    });
    other.join();
    result = IntegrityDeleteAdressen();
    store::Close(db::Adressen);
  });
  // The comparison is against this state and not against before, because the other connection's
  // delete is real and stays.
  const std::string afterOther = DumpStore();
  const ui::MessageBoxRequest box = AnswerTheMessage();
  EXPECT_EQ(box.caption, "Record Retrieval Error");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(DumpStore(), afterOther);
  // Both numbers of address 7 survive, so the failed delete did not start on the dependent
  // records.
  EXPECT_EQ(Column(db::AdressRufnummern, "AdressNr"), (Strings{"7", "7", "8"}));
}

TEST_F(AddressIntegrity, SnapshotIsRenewedAfterEachSaveSoASecondRenumberFollowsToo) {
  OnForm(7, [this] {
    ADR.AdressNr = 70;
    result = IntegrityUpdateAdressen(1);
    ADR.AdressNr = 700;
    // Packs both answers into one number: 0 only if both saves succeeded, while a failed second
    // save alone would give 10.
    result += 10 * IntegrityUpdateAdressen(1);
  });
  EXPECT_EQ(result, 0);
  // The numbers went from 7 to 70 to 700. With the first snapshot still in force, the second save
  // would look for 7, find nothing and leave them at 70.
  EXPECT_EQ(Column(db::AdressRufnummern, "AdressNr"), (Strings{"700", "700", "8"}));
  EXPECT_EQ(Column(db::Werkzeuge, "VerliehenAn"), Strings{"700"});
  // The snapshot belongs to the thread that took it.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(integrity::LinkSnapshot[static_cast<std::size_t>(
      integrity::LinkSnapshotSlot(db::Adressen))]));
}

// Two treatments are checked: the buffer entry and the further numbers are deleted with the
// address, while records that merely refer to it stay and have the reference set to 0.
TEST_F(AddressIntegrity, DeletedAddressLeavesNoBorrowerOrDistributorNamingIt) {
  OnForm(7, [this] { result = IntegrityDeleteAdressen(); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Column(db::Adressen, "AdressNr"), Strings{"8"});
  EXPECT_TRUE(Column(db::AdressBuffer, "SYSID").empty());
  EXPECT_EQ(Column(db::AdressRufnummern, "AdressNr"), Strings{"8"});
  // Each of these files has a single row, so one "0" also shows that the row itself was kept.
  // Software appears twice because it refers to addresses through two fields.
  for (const auto& [file, field] : {std::pair{&db::Buecher, "VerliehenAn"}, {&db::Software, "VertriebNr"},
                                    {&db::Software, "VerliehenAn"}, {&db::Termine, "MitWem"},
                                    {&db::Werkzeuge, "VerliehenAn"}, {&db::Titel, "VerliehenAn"},
                                    {&db::Video, "VerliehenAn"}})
    EXPECT_EQ(Column(*file, field), Strings{"0"}) << file->label() << ":" << field;
}

}  // namespace
}  // namespace lrd
