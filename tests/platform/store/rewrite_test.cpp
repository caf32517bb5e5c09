// A rewrite writes only the fields that differ from the record as read, so another
// station's change to a field this one left alone is kept, and a rewrite of an unchanged
// record still counts as a change of its version. Every write leaves the version the
// writer holds equal to the stored one, inside a transaction as on its own.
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

TEST(StoreRewrite, EveryWriteHoldsTheVersionItStored) {
  for (const bool inTransaction : {false, true}) {
    SCOPED_TRACE(inTransaction ? "inside a transaction" : "on its own");
    ASSERT_TRUE(Create(Kontakte));
    ASSERT_TRUE(Open(Kontakte));
    ASSERT_TRUE(Open(db::Kontakte2));
    if (inTransaction) {
      ASSERT_TRUE(Logout(1, {&Kontakte}));
    }
    Clear(Kontakte);
    KON.Nr = 1;
    KON.Name = "Weber";
    ASSERT_TRUE(Add(Kontakte));
    const RecordIdentity added = Identity(Kontakte);
    EXPECT_TRUE(Reget(Kontakte, added)) << "the insert's version is the stored one";

    // The second declaration reads the record watched before the first rewrites it.
    ASSERT_TRUE(SetOrder(db::Kontakte2, *db::Kontakte2.key("KEYNR")));
    Watch(db::Kontakte2);
    ASSERT_TRUE(Next(db::Kontakte2));
    KON.Name = "Wolf";
    ASSERT_TRUE(Put(Kontakte)) << Error();
    const RecordIdentity rewritten = Identity(Kontakte);
    EXPECT_NE(rewritten.version, added.version);
    EXPECT_TRUE(Reget(Kontakte, rewritten)) << "the rewrite's version is the stored one";
    EXPECT_FALSE(Reget(Kontakte, added));
    EXPECT_EQ(ErrorCode(), 35);
    db::KON2.Name = "Lang";
    EXPECT_FALSE(Put(db::Kontakte2)) << "read before the rewrite";
    EXPECT_EQ(ErrorCode(), 89);

    // Read again watched, its rewrite goes through; then it deletes the record, and the
    // first declaration's rewrite finds nothing to write.
    Watch(db::Kontakte2);
    ASSERT_TRUE(Reget(db::Kontakte2, Position(db::Kontakte2)));
    db::KON2.Name = "Lang";
    ASSERT_TRUE(Put(db::Kontakte2)) << Error();
    EXPECT_FALSE(Reget(Kontakte, rewritten));
    ASSERT_TRUE(Reget(db::Kontakte2, Identity(db::Kontakte2)));
    ASSERT_TRUE(Delete(db::Kontakte2)) << Error();
    KON.Name = "Weber";
    EXPECT_FALSE(Put(Kontakte));
    EXPECT_EQ(ErrorCode(), 33);

    if (inTransaction) {
      ASSERT_TRUE(Commit());
    }
    ASSERT_TRUE(Close(db::Kontakte2));
    ASSERT_TRUE(Close(Kontakte));
  }
}

}  // namespace
}  // namespace lrd::store
