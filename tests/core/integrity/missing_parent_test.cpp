// A record saved with a link to a parent another station deleted: refused inside the
// save's transaction, for every numbered link, by a change and by a new record alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/integrity/engine.h"
#include "core/integrity/integrity.h"
#include "core/store/files.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "tests/core/integrity/store_fixture.h"

namespace lrd {
namespace {

using integrity_test::AddRow;
using integrity_test::DumpStore;

// One numbered link from a child file to its parent file. The same tests run over the whole table,
// so a new link needs just a row here. childNumber is null where the child row is stored without a
// number of its own, and the code tests it before use.
struct LinkCase {
  const char* name;
  const store::Declaration& parent;
  const char* parentField;
  const store::Declaration& child;
  const char* linkField;
  const char* childNumber;  // the child's own number, its primary key
  int (*update)(std::uint8_t);
  int kind;  // what the refusal is: the child's parent gone, or an address it names
};

constexpr int kParent = integrity::kParentGone;
constexpr int kAddress = integrity::kAddressGone;

// Software has two rows because it holds two address links; a row sets just its own link, so the
// other stays unset. The expected kind goes with the link and not with the parent file:
// FurtherNumber also has Adressen as its parent, yet expects kParent.
const LinkCase kCases[] = {
    {"FurtherNumber", db::Adressen, "AdressNr", db::AdressRufnummern, "AdressNr", nullptr,
     IntegrityUpdateAdressRufnummern, kParent},
    {"Member", db::Familie, "SysID", db::FamilienMitglieder, "SYSID", "MitgliedNr", IntegrityUpdateFamilienMitglieder,
     kParent},
    {"SingleTrack", db::Titel, "AlbumNr", db::Einzeltitel, "ALBUMNR", nullptr, IntegrityUpdateEinzeltitel, kParent},
    {"MusicBorrower", db::Adressen, "AdressNr", db::Titel, "VerliehenAn", "AlbumNr", IntegrityUpdateTitel, kAddress},
    {"VideoBorrower", db::Adressen, "AdressNr", db::Video, "VerliehenAn", "VideoNr", IntegrityUpdateVideo, kAddress},
    {"BookBorrower", db::Adressen, "AdressNr", db::Buecher, "VerliehenAn", "BuchNr", IntegrityUpdateBuecher, kAddress},
    {"SoftwareBorrower", db::Adressen, "AdressNr", db::Software, "VerliehenAn", "SoftwareNr", IntegrityUpdateSoftware,
     kAddress},
    {"SoftwareDistributor", db::Adressen, "AdressNr", db::Software, "VertriebNr", "SoftwareNr",
     IntegrityUpdateSoftware, kAddress},
    {"ToolBorrower", db::Adressen, "AdressNr", db::Werkzeuge, "VerliehenAn", "WerkzeugNr", IntegrityUpdateWerkzeuge,
     kAddress},
    {"AppointmentContact", db::Adressen, "AdressNr", db::Termine, "MitWem", "TERMINNR", IntegrityUpdateTermine,
     kAddress},
};

// GoogleTest finds this by argument lookup and prints the name for a failed case instead of the
// bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class MissingParent : public ::testing::TestWithParam<LinkCase> {
 protected:
  void SetUp() override {
    const LinkCase& c = GetParam();
    integrity_test::CreateStore();
    // Parent 7 is stored; 8 was deleted elsewhere.
    ASSERT_TRUE(AddRow(c.parent, {{c.parentField, 7}}));
    // The child starts with a link that holds, so a refusal later can come only from the link the
    // test sets.
    integrity_test::Fields child{{c.linkField, 7}};
    if (c.childNumber) child.emplace_back(c.childNumber, 1);
    ASSERT_TRUE(AddRow(c.child, child));
    before = DumpStore();
  }
  void TearDown() override { integrity_test::CloseStore(); }

  // On a program thread: the child loaded watched, as its form loads it, its link set
  // to `link`, then `save`.
  template <class Work>
  void Save(std::int64_t link, Work save) {
    const LinkCase& c = GetParam();
    // The work may still be waiting at a message when Save returns, so link and save are captured
    // by value; c refers to the test parameter, which outlives the thread's work.
    driver.Start([this, &c, link, save] {
      store::Open(c.child);
      store::SetRecordOrder(c.child);
      store::Watch(c.child);
      if (!store::Next(c.child)) return;
      store::SetField(c.child, c.linkField, link);
      result = save();
      kind = integrity::FailureKind();
      store::Close(c.child);
    });
  }

  testing::Driver driver;
  std::string before;
  // Both are written by the program thread after the save returns, so they hold the outcome only
  // once a pending message has been answered.
  int result = -1;
  int kind = 0;
};

TEST_P(MissingParent, AChangeLinkingToAParentDeletedElsewhereIsRefusedAndWritesNothing) {
  const LinkCase& c = GetParam();
  Save(8, [&c] { return c.update(1); });
  // The update stops at its message box, which is why the box is checked and answered before
  // result, kind and the store are looked at.
  ASSERT_TRUE(driver.PendingModal());
  driver.AnswerMessage("OK");
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].box.caption, "Record Retrieval Error");
  EXPECT_NE(driver.Messages()[0].box.text.find("from the " + c.parent.label() + " file"), std::string::npos)
      << driver.Messages()[0].box.text;
  EXPECT_FALSE(driver.Running());
  EXPECT_EQ(result, integrity::kFailed);
  EXPECT_EQ(kind, c.kind);
  EXPECT_EQ(DumpStore(), before);
}

TEST_P(MissingParent, ANewRecordLinkingToAParentDeletedElsewhereIsNotAdded) {
  const LinkCase& c = GetParam();
  Save(8, [&c] {
    // The loaded record serves as the template for the new one. Number 1 is taken by the stored
    // child, so 2 keeps a duplicate key from being the cause of the refusal.
    if (c.childNumber) store::SetField(c.child, c.childNumber, 2);
    return integrity::Insert(c.child, {});
  });
  ASSERT_TRUE(driver.PendingModal());
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Messages().back().box.caption, "Record Retrieval Error");
  EXPECT_EQ(kind, c.kind);
  EXPECT_EQ(DumpStore(), before);
}

// A stored parent, and no link at all, save without a word.
TEST_P(MissingParent, AStoredParentOrNoLinkSaves) {
  const LinkCase& c = GetParam();
  // The order matters: saving 7 leaves the link as stored, and 0 comes last so that the final dump
  // differs from the first.
  for (const std::int64_t link : {std::int64_t{7}, std::int64_t{0}}) {
    SCOPED_TRACE(link);
    Save(link, [&c] { return c.update(1); });
    EXPECT_FALSE(driver.Running());
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(result, integrity::kDone);
  }
  EXPECT_NE(DumpStore(), before) << "the link 0 was saved";
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryNumberedLink, MissingParent, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd
