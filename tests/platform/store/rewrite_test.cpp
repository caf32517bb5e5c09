// A rewrite writes only the fields that differ from the record as read, so another
// station's change to a field this one left alone is kept, and a rewrite of an unchanged
// record still counts as a change of its version.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/store/error.h"
#include "platform/store/file.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

std::string OrtOnDisk(int nr) {
  sqlite3* db = nullptr;
  sqlite3_open("LD.db", &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT Ort FROM KONTAKTE WHERE Nr = ?", -1, &s, nullptr);
  sqlite3_bind_int(s, 1, nr);
  std::string ort = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
  sqlite3_finalize(s);
  sqlite3_close(db);
  return ort;
}

TEST(StoreRewrite, WritesOnlyTheFieldsThatChanged) {
  ASSERT_TRUE(Create(Kontakte));
  ASSERT_TRUE(Open(Kontakte));
  Clear(Kontakte);
  KON.Nr = 1;
  KON.Name = "Weber";
  KON.Ort = "Ulm";
  ASSERT_TRUE(Add(Kontakte));
  ASSERT_TRUE(SetOrder(Kontakte, *Kontakte.key("KEYNR")));
  ASSERT_TRUE(Next(Kontakte));

  {  // Another station moves the contact meanwhile.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open("LD.db", &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE KONTAKTE SET Ort = 'Bonn', _nc_Ort = 'BONN' WHERE Nr = 1", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(other);
  }
  KON.Name = "Weber-Lang";
  ASSERT_TRUE(Put(Kontakte)) << Error();
  EXPECT_EQ(OrtOnDisk(1), "Bonn") << "the field this station left alone keeps the other's change";

  // A second rewrite compares with what the first one wrote.
  KON.Name = "Weber";
  ASSERT_TRUE(Put(Kontakte)) << Error();
  ASSERT_TRUE(SetOrder(Kontakte, *Kontakte.key("KEYNAME")));
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(std::string(KON.Name), "Weber");
  EXPECT_EQ(std::string(KON.Ort), "Bonn");
  ASSERT_TRUE(Close(Kontakte));
}

TEST(StoreRewrite, AnUnchangedRewriteStillBumpsTheVersionAWatcherChecks) {
  ASSERT_TRUE(Create(Kontakte));
  ASSERT_TRUE(Open(Kontakte));
  ASSERT_TRUE(Open(db::Kontakte2));
  Clear(Kontakte);
  KON.Nr = 1;
  KON.Name = "Weber";
  ASSERT_TRUE(Add(Kontakte));
  ASSERT_TRUE(SetOrder(db::Kontakte2, *db::Kontakte2.key("KEYNR")));
  Watch(db::Kontakte2);
  ASSERT_TRUE(Next(db::Kontakte2));
  ASSERT_TRUE(Put(Kontakte)) << "nothing changed, still a rewrite";
  db::KON2.Name = "Wolf";
  EXPECT_FALSE(Put(db::Kontakte2));
  EXPECT_EQ(ErrorCode(), 89);
  ASSERT_TRUE(Close(db::Kontakte2));
  ASSERT_TRUE(Close(Kontakte));
}

}  // namespace
}  // namespace lrd::store
