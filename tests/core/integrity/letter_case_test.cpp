// A new text that differs only in letter case is a change, and it reaches every item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/integrity/integrity.h"
#include "core/store/files.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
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

}  // namespace
}  // namespace lrd
