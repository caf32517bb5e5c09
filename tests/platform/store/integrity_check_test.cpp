// The whole-table check runs only where damage is suspected: a store the program left
// closed is trusted at its next open, a changed one is probed at the open and checked in
// the background, and damage met while reading or by that check makes the next open
// check again before it opens.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/testing/store_damage.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

std::string Stamp() { return (std::filesystem::current_path() / "LD.db-checked").string(); }

void MakeTable(int rows) {
  ASSERT_TRUE(Create(Kontakte));
  ASSERT_TRUE(Open(Kontakte));
  ASSERT_TRUE(Logout(2, {&Kontakte}));
  for (int i = 1; i <= rows; ++i) {
    Clear(Kontakte);
    KON.Nr = i;
    KON.Name = "Name " + std::to_string(i);
    KON.Ort = "Ort";
    ASSERT_TRUE(Add(Kontakte));
  }
  ASSERT_TRUE(Commit());
  ASSERT_TRUE(Close(Kontakte));
}

int IndexRootPage(const char* index) {
  sqlite3* db = nullptr;
  sqlite3_open_v2("LD.db", &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, index, -1, SQLITE_STATIC);
  int page = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return page;
}

// Overwrites a page behind SQLite's back and puts the file's time back, as a disk fault
// would leave it: nothing at the open can see it.
void SilentlyDamagePage(int page) {
  struct stat before {};
  ASSERT_EQ(stat("LD.db", &before), 0);
  {
    std::fstream f("LD.db", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(page - 1) * 4096);
    f << std::string(4096, '\x5a');
  }
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, "LD.db", times, 0), 0);
}

// The leaf page of a table or key that lies in the middle of its tree.
int MiddleLeafPage(const char* name) {
  sqlite3* db = nullptr;
  sqlite3_open_v2("LD.db", &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY path LIMIT 1 OFFSET "
                     "(SELECT count(*) / 2 FROM dbstat WHERE name = ?1 AND pagetype = 'leaf')",
                     -1, &s, nullptr);
  sqlite3_bind_text(s, 1, name, -1, SQLITE_STATIC);
  int page = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
  sqlite3_finalize(s);
  sqlite3_close(db);
  return page;
}

// The check in the background ends on its own; its verdict is the mark it leaves.
bool DamageMarkAppears() {
  for (int i = 0; i < 600 && !std::filesystem::exists("LD.db-suspect"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return std::filesystem::exists("LD.db-suspect");
}

int ReadAllByName() {
  int err = 0;
  if (SetOrder(Kontakte, *Kontakte.key("KEYNAME")))
    while (Next(Kontakte)) {
    }
  if (ErrorCode() != 33) err = ErrorCode();
  return err;
}

TEST(StoreIntegrityCheck, TrustedAsLeftCheckedWhenChangedAndAgainAfterDamageMetInUse) {
  MakeTable(3000);
  ASSERT_TRUE(std::filesystem::exists(Stamp())) << "a clean close leaves the stamp";

  // Changed by another program: checked at the open, and found sound.
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open("LD.db", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE KONTAKTE SET Ort = 'Ulm' WHERE Nr = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  ASSERT_TRUE(Open(Kontakte)) << Error();
  EXPECT_FALSE(std::filesystem::exists(Stamp())) << "the stamp is consumed while the store is in use";
  EXPECT_EQ(ReadAllByName(), 0);
  ASSERT_TRUE(Close(Kontakte));
  ASSERT_TRUE(std::filesystem::exists(Stamp()));

  // Damage the stamp cannot see opens without a check; reading meets it.
  SilentlyDamagePage(IndexRootPage("KONTAKTE_KEYNAME"));
  ASSERT_TRUE(Open(Kontakte)) << "trusted: no whole-table check";
  EXPECT_NE(ReadAllByName(), 0) << "the damage is reported where it is met";
  ASSERT_TRUE(Close(Kontakte));
  EXPECT_FALSE(std::filesystem::exists(Stamp())) << "a store with damage seen is not stamped";

  EXPECT_FALSE(Open(Kontakte)) << "the next open checks the whole table";
  EXPECT_EQ(ErrorCode(), 90);
}

TEST(StoreIntegrityCheck, UntrustedStoreOpensAtOnceAndDamageTheBackgroundCheckFindsIsToldAtTheNextOpen) {
  MakeTable(3000);
  std::filesystem::remove(Stamp());  // as a process that died leaves it
  const int page = MiddleLeafPage("KONTAKTE");
  ASSERT_GT(page, 0);
  SilentlyDamagePage(page);

  // The keys' ends are sound: the open does not wait for the whole check.
  ASSERT_TRUE(Open(Kontakte)) << Error();
  ASSERT_TRUE(DamageMarkAppears()) << "the check in the background finds the damage";
  ASSERT_TRUE(Close(Kontakte));
  EXPECT_FALSE(std::filesystem::exists(Stamp())) << "a store with damage seen is not stamped";

  EXPECT_FALSE(Open(Kontakte)) << "the next open checks the whole table before it opens";
  EXPECT_EQ(ErrorCode(), 90);
}

TEST(StoreIntegrityCheck, StampOfAnotherFileOrAForgedOneIsNotTrusted) {
  MakeTable(200);
  std::ofstream(Stamp(), std::ios::trunc) << "0 0 0 0 0 0\n";
  // Swap two keys' pages behind the program's back: only a check finds that.
  ASSERT_TRUE(testing::SwapIndexPages("KONTAKTE_KEYNAME", "KONTAKTE_KEYNR"));
  EXPECT_FALSE(Open(Kontakte));
  EXPECT_EQ(ErrorCode(), 46);
}

}  // namespace
}  // namespace lrd::store
