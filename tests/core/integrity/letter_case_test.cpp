// A new text that differs only in letter case is a change, and it reaches every item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/integrity/integrity.h"
#include "core/store/files.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/testing/statement_steps.h"
#include "tests/core/integrity/store_fixture.h"

namespace lrd {
namespace {

using Strings = std::vector<std::string>;

// The snapshot is taken while the buffer still holds "rock", because the update needs the old
// value to find the books that carry it.
TEST(LetterCase, RenamingRockToCapitalRockCascadesToEveryCaseVariant) {
  testing::Driver driver;
  integrity_test::CreateStore();
  ASSERT_TRUE(integrity_test::AddRow(db::Buchkategorie, {{"Kategorie", "rock"}}));
  int number = 1;
  // "ROCK" and "rock  " count as equal to "rock", as letter case and trailing blanks do not matter
  // in the key. "Rockabilly" only begins with it and must stay untouched, so a prefix match would
  // show up here.
  for (const char* category : {"rock", "Jazz", "ROCK", "rock  ", "Rockabilly"})
    ASSERT_TRUE(integrity_test::AddRow(db::Buecher, {{"BuchNr", number++}, {"Kategorie", category}}));
  int result = -1;
  driver.Start([&] {
    store::Open(db::Buchkategorie);
    BUK.Kategorie = "rock";
    store::Get(db::Buchkategorie, *db::Buchkategorie.key("KEYBUCHKATEGORIE"));
    IntegritySnapshotBuchkategorie();
    BUK.Kategorie = "Rock";
    result = IntegrityUpdateBuchkategorie(1);
    store::Close(db::Buchkategorie);
  });
  // Starts at -1, so a 0 here proves that the program thread reached the update.
  EXPECT_EQ(result, 0);
  EXPECT_EQ(integrity_test::Column(db::Buchkategorie, "Kategorie"), Strings{"Rock"});
  EXPECT_EQ(integrity_test::Column(db::Buecher, "Kategorie"), (Strings{"Rock", "Jazz", "Rock", "Rock", "Rockabilly"}));
  integrity_test::CloseStore();
}

// SQLite's steps per item of renaming a category of `items` books to `to`.
double RenameStepsPerItem(int items, const char* to) {
  testing::Driver driver;
  integrity_test::CreateStore();
  EXPECT_TRUE(integrity_test::AddRow(db::Buchkategorie, {{"Kategorie", "Familie"}}));
  EXPECT_TRUE(store::Logout(10, {&db::Buecher}));
  for (int i = 1; i <= items; ++i)
    EXPECT_TRUE(integrity_test::AddRow(db::Buecher, {{"BuchNr", i}, {"Kategorie", "Familie"}}));
  EXPECT_TRUE(store::Commit());
  int steps = 0, result = -1;
  driver.Start([&] {
    store::Open(db::Buchkategorie);
    BUK.Kategorie = "Familie";
    store::Get(db::Buchkategorie, *db::Buchkategorie.key("KEYBUCHKATEGORIE"));
    IntegritySnapshotBuchkategorie();
    BUK.Kategorie = to;
    testing::TakeStatementSteps(db::Buecher.storePath());
    result = IntegrityUpdateBuchkategorie(1);
    steps = testing::TakeStatementSteps(db::Buecher.storePath());
    store::Close(db::Buchkategorie);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(integrity_test::Column(db::Buecher, "Kategorie"), Strings(static_cast<std::size_t>(items), to));
  integrity_test::CloseStore();
  return static_cast<double>(steps) / items;
}

// A rename walks the items once: per item it costs the same for many as for a few,
// whether it changes only the letter case (the items stay where they are in the key)
// or the whole text.
TEST(LetterCase, ARenameCostsTheSamePerItemForManyItemsAsForFew) {
  for (const char* to : {"FAMILIE", "Freunde"}) {
    SCOPED_TRACE(to);
    const double few = RenameStepsPerItem(100, to), many = RenameStepsPerItem(1500, to);
    EXPECT_LE(many, few * 1.3) << "few " << few;
  }
}

}  // namespace
}  // namespace lrd
