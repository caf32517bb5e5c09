// Each relation of the store, changed and deleted through its file's own routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/integrity/integrity.h"
#include "core/store/files.h"
#include "platform/store/fault.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "tests/core/integrity/store_fixture.h"

namespace lrd {
namespace {

using integrity_test::Column;
using Strings = std::vector<std::string>;

// What becomes of the linked children when the parent is deleted. Cleared keeps the rows and
// empties their link to "" or 0, Deleted removes the rows, Refused keeps parent and children and
// shows a message, and Kept deletes the parent while the children go on holding its old value.
enum class OnDelete { Cleared, Deleted, Refused, Kept };

// One parent field and the child field that follows it, with the parent's own routines. A parent
// with several children has one entry for each link, all with the same routines, so db::Adressen
// stands in nine entries and db::Software is its child twice, through VertriebNr and VerliehenAn.
struct RelationCase {
  const char* name;
  const store::Declaration& parent;
  const char* parentField;
  const store::Declaration& child;
  const char* linkField;
  // Chooses the values of the whole case: "Rock" changed to "Pop" when true, 7 changed to 9 when
  // false.
  bool textLink;
  // Two children linked to 7 would collide in such a key and the second add would fail, so SetUp
  // then adds only 7 and 8.
  bool oneChildPerValue;  // the child key is unique
  OnDelete onDelete;
  void (*snapshot)();
  int (*update)(std::uint8_t);
  int (*remove)();  // nullptr: the file has no delete routine
};

// All three tests run over each entry, so a new relation needs only a line here. Two assumptions
// of the delete test bind the entries: a Deleted relation has a number link, and a Cleared number
// link allows several children per value.
const RelationCase kCases[] = {
    {"AddressCategoryToAddresses", db::AdressKategorie, "Kategorie", db::Adressen, "Kategorie", true, false,
     OnDelete::Cleared, IntegritySnapshotAdressKategorie, IntegrityUpdateAdressKategorie,
     IntegrityDeleteAdressKategorie},
    {"AddressCategoryToLendingAddresses", db::AdressKategorie, "Kategorie", db::VerleihAdressen, "KATEGORIE", true,
     false, OnDelete::Cleared, IntegritySnapshotAdressKategorie, IntegrityUpdateAdressKategorie,
     IntegrityDeleteAdressKategorie},
    {"AddressToAddressBuffer", db::Adressen, "AdressNr", db::AdressBuffer, "SYSID", false, true, OnDelete::Deleted,
     IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AddressToFurtherNumbers", db::Adressen, "AdressNr", db::AdressRufnummern, "AdressNr", false, false,
     OnDelete::Deleted, IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AddressToBookBorrower", db::Adressen, "AdressNr", db::Buecher, "VerliehenAn", false, false, OnDelete::Cleared,
     IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AddressToSoftwareDistributor", db::Adressen, "AdressNr", db::Software, "VertriebNr", false, false,
     OnDelete::Cleared, IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AddressToAppointmentContact", db::Adressen, "AdressNr", db::Termine, "MitWem", false, false, OnDelete::Cleared,
     IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AddressToToolBorrower", db::Adressen, "AdressNr", db::Werkzeuge, "VerliehenAn", false, false, OnDelete::Cleared,
     IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AddressToMusicBorrower", db::Adressen, "AdressNr", db::Titel, "VerliehenAn", false, false, OnDelete::Cleared,
     IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AddressToVideoBorrower", db::Adressen, "AdressNr", db::Video, "VerliehenAn", false, false, OnDelete::Cleared,
     IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AddressToSoftwareBorrower", db::Adressen, "AdressNr", db::Software, "VerliehenAn", false, false,
     OnDelete::Cleared, IntegritySnapshotAdressen, IntegrityUpdateAdressen, IntegrityDeleteAdressen},
    {"AlbumToSingleTitles", db::Titel, "AlbumNr", db::Einzeltitel, "ALBUMNR", false, false, OnDelete::Deleted,
     IntegritySnapshotTitel, IntegrityUpdateTitel, IntegrityDeleteTitel},
    {"MusicianToAlbums", db::Musiker, "Musiker", db::Titel, "Name", true, false, OnDelete::Refused,
     IntegritySnapshotMusiker, IntegrityUpdateMusiker, IntegrityDeleteMusiker},
    {"MusicCategoryToAlbums", db::MusikKategorie, "Kategorie", db::Titel, "Kategorie", true, false,
     OnDelete::Cleared, IntegritySnapshotMusikKategorie, IntegrityUpdateMusikKategorie,
     IntegrityDeleteMusikKategorie},
    {"VideoToActors", db::Video, "VideoNr", db::Schauspieler, "VIDEONR", false, false, OnDelete::Deleted,
     IntegritySnapshotVideo, IntegrityUpdateVideo, IntegrityDeleteVideo},
    {"VideoCategoryToVideos", db::Videokategorie, "Kategorie", db::Video, "Kategorie", true, false,
     OnDelete::Cleared, IntegritySnapshotVideokategorie, IntegrityUpdateVideokategorie,
     IntegrityDeleteVideokategorie},
    {"BookCategoryToBooks", db::Buchkategorie, "Kategorie", db::Buecher, "Kategorie", true, false,
     OnDelete::Cleared, IntegritySnapshotBuchkategorie, IntegrityUpdateBuchkategorie, IntegrityDeleteBuchkategorie},
    {"SoftwareCategoryToSoftware", db::SoftwareKategorie, "Kategorie", db::Software, "Kategorie", true, false,
     OnDelete::Cleared, IntegritySnapshotSoftwareKategorie, IntegrityUpdateSoftwareKategorie,
     IntegrityDeleteSoftwareKategorie},
    {"ToolCategoryToTools", db::WerkzeugKategorie, "Kategorie", db::Werkzeuge, "Kategorie", true, false,
     OnDelete::Cleared, IntegritySnapshotWerkzeugKategorie, IntegrityUpdateWerkzeugKategorie,
     IntegrityDeleteWerkzeugKategorie},
    {"CashCategoryToBookings", db::KassenKategorie, "Kategorie", db::Kasse, "Kategorie", true, false,
     OnDelete::Kept, IntegritySnapshotKassenKategorie, IntegrityUpdateKassenKategorie,
     IntegrityDeleteKassenKategorie},
    {"FamilyToMembers", db::Familie, "SysID", db::FamilienMitglieder, "SYSID", false, false, OnDelete::Kept,
     IntegritySnapshotFamilie, IntegrityUpdateFamilie, nullptr},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RelationCase.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const RelationCase& c, std::ostream* os) { *os << c.name; }

// Builds a store with one parent and a few children for the current entry, then lets each test
// drive the parent's routines through RunOnForm and read the tables back with Column. The results
// are members rather than locals because the program thread may still write them after RunOnForm
// has returned.
class RelationCases : public ::testing::TestWithParam<RelationCase> {
 protected:
  // A failed ASSERT here ends SetUp and keeps the test body from running on a half-filled store;
  // TearDown still closes the files.
  void SetUp() override {
    const RelationCase& c = GetParam();
    integrity_test::CreateStore();
    ASSERT_TRUE(integrity_test::AddRow(c.parent, {{c.parentField, Old()}}));
    // Children linked to the value, one only in another letter case, and one linked elsewhere.
    const std::vector<text::Value> links = c.textLink ? std::vector<text::Value>{"Rock", "ROCK", "Jazz"}
                                          : c.oneChildPerValue ? std::vector<text::Value>{std::int64_t{7}, std::int64_t{8}}
                                                               : std::vector<text::Value>{std::int64_t{7}, std::int64_t{7}, std::int64_t{8}};
    // May be null: a child without a primary key gets its link field alone.
    const store::KeyDef* primary = c.child.primaryKey();
    std::int64_t number = 101;
    for (const text::Value& link : links) {
      integrity_test::Fields fields{{c.linkField, link}};
      // Gives the rows distinct primary keys, 101, 102 and 103. Only the first field of the key is
      // filled, and it is set after the link, so a child whose primary key began with the link
      // field would lose its link here.
      if (primary) fields.emplace_back(c.child.fields()[primary->fieldIndex[0]].name, number++);
      ASSERT_TRUE(integrity_test::AddRow(c.child, fields));
    }
    // Read back as text in record order, for example {"Rock", "ROCK", "Jazz"} or {"7", "7", "8"};
    // the tests that expect no change compare with it.
    linksBefore = Column(c.child, c.linkField);
  }
  void TearDown() override { integrity_test::CloseStore(); }

  text::Value Old() const { return GetParam().textLink ? text::Value{"Rock"} : text::Value{std::int64_t{7}}; }
  // Differs from every link SetUp adds, so a child holding it can only have got it from the
  // update.
  text::Value New() const { return GetParam().textLink ? text::Value{"Pop"} : text::Value{std::int64_t{9}}; }

  // Loads the parent as a form does, lets `edit` change it and runs `call` on a program
  // thread; records whether any child file was left open there.
  template <class Edit, class Call>
  void RunOnForm(Edit edit, Call call) {
    const RelationCase& c = GetParam();
    // `edit` and `call` are captured by value because this body can outlive RunOnForm: a refused
    // delete waits in its message box while the test has already gone on to answer it.
    driver.Start([this, &c, edit, call] {
      // The files opened by SetUp belong to the test's thread, so this thread opens the parent for
      // itself, and the later look at the child sees only what the routine opened here.
      store::Open(c.parent);
      store::Clear(c.parent);
      // Only this field is filled after the clear, so it must be enough to find the record by the
      // primary key, which each parent in kCases has to have.
      store::SetField(c.parent, c.parentField, Old());
      store::Watch(c.parent);
      // Leaves `result` at -1 when the parent is not found, so a test expecting 0 or 1 fails
      // instead of passing unrun.
      if (!store::Get(c.parent, *c.parent.primaryKey())) return;
      // Must come before the edit: the update compares the buffer with these values and finds the
      // children by the old one.
      c.snapshot();
      edit();
      result = call();
      childLeftOpen = store::IsOpen(c.child);
      store::Close(c.parent);
    });
  }

  testing::Driver driver;
  Strings linksBefore;
  // Neither 0, the routine's success, nor 1, a refused delete.
  int result = -1;
  bool childLeftOpen = false;
};

TEST_P(RelationCases, ChangedParentValueReachesEveryChildEqualInTheKey) {
  const RelationCase& c = GetParam();
  RunOnForm([&] { store::SetField(c.parent, c.parentField, New()); }, [&] { return c.update(1); });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_FALSE(childLeftOpen);
  EXPECT_EQ(Column(c.parent, c.parentField), Strings{text::ToText(New())});
  // Both "Rock" and "ROCK" turn into "Pop", since the children are matched by the key's
  // comparison, which ignores letter case; "Jazz" shows that other links are left alone. With
  // numbers the 7s become 9 and the 8 stays.
  const Strings expected = c.textLink ? Strings{"Pop", "Pop", "Jazz"}
                           : c.oneChildPerValue ? Strings{"9", "8"}
                                                : Strings{"9", "9", "8"};
  EXPECT_EQ(Column(c.child, c.linkField), expected);
}

// The rule of the entry decides the expected children, and only the refused case stops for an
// answer.
TEST_P(RelationCases, DeletedParentClearsDeletesOrIsRefusedAsItsRuleSays) {
  const RelationCase& c = GetParam();
  if (!c.remove) GTEST_SKIP() << c.parent.label() << " has no delete routine";
  RunOnForm([] {}, [&] { return c.remove(); });
  if (c.onDelete == OnDelete::Refused) {
    // The delete is still waiting in its message box at this point. The driver lists a message
    // only once it is answered, hence none before AnswerMessage and one after it, and `result` is
    // not set until then.
    ASSERT_EQ(driver.Messages().size(), 0u);
    ASSERT_TRUE(driver.PendingModal());
    driver.AnswerMessage("OK");
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].box.caption, "Referential Integrity Delete Error");
    EXPECT_EQ(driver.Messages()[0].box.text,
              "This record is referenced from the file Titel.  This record cannot be deleted while these references "
              "exist.");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Column(c.parent, c.parentField).size(), 1u);
    EXPECT_EQ(Column(c.child, c.linkField), linksBefore);
    return;
  }
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_FALSE(childLeftOpen);
  EXPECT_TRUE(Column(c.parent, c.parentField).empty());
  // Stays as it is for Kept, where the parent goes and the links remain.
  Strings expected = linksBefore;
  // The cleared rows are still there, so the count of three is checked along with the empty
  // values.
  if (c.onDelete == OnDelete::Cleared) expected = c.textLink ? Strings{"", "", "Jazz"} : Strings{"0", "0", "8"};
  // Of 7, 7, 8, or of 7, 8 with a unique key, only the 8 survives.
  if (c.onDelete == OnDelete::Deleted) expected = Strings{"8"};
  EXPECT_EQ(Column(c.child, c.linkField), expected);
}

TEST_P(RelationCases, UnchangedParentValueReadsNoChild) {
  const RelationCase& c = GetParam();
  // A read of the child would fail; an update that leaves the link alone never meets it.
  store::InjectFault(store::Operation::Next, c.child.table(), 90);
  RunOnForm([] {}, [&] { return c.update(1); });
  // Has to happen before Column, which reads the child with the same Next operation and would meet
  // the fault itself.
  store::ClearFaults();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_EQ(Column(c.child, c.linkField), linksBefore);
}

// The entry's name becomes the end of the test name, so names must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryRelation, RelationCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd
