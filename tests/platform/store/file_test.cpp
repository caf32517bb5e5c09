#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/store/connection.h"
#include "platform/store/error.h"
#include "platform/store/field_read.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/store/names.h"
#include "platform/store/read_snapshot.h"
#include "platform/store/transaction_guard.h"
#include "platform/store/view.h"
#include "platform/text/text.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Open(Kontakte));
    ASSERT_EQ(ErrorCode(), 2);
    ASSERT_TRUE(Create(Kontakte));
    ASSERT_TRUE(Open(Kontakte)) << Error();
  }
  void TearDown() override {
    Rollback();
    if (IsOpen(Kontakte)) Close(Kontakte);
  }
  void AddRows(const std::vector<db::KontaktRow>& rows) { ASSERT_TRUE(db::AddKontakte(rows)) << Error(); }
  // The numbers read in the key's order from its start, forward or backward.
  std::vector<int> ReadAll(const char* key, bool forward = true) {
    std::vector<int> nrs;
    EXPECT_TRUE(SetOrder(Kontakte, *Kontakte.key(key)));
    while (forward ? Next(Kontakte) : Previous(Kontakte)) nrs.push_back(KON.Nr);
    EXPECT_EQ(ErrorCode(), 33);
    return nrs;
  }
};

TEST_F(FileTest, KeyOrders) {
  AddRows({{1, "zeller", "Bonn", 2, 10},
           {2, "Ärger", "", 1, 30},
           {3, "adler", "bonn", 2, 20},
           {4, "Zeller ", "Aachen", 0, 0},
           {5, "Bach", "", 1, 40}});
  struct Case {
    const char* key;
    bool forward;
    std::vector<int> want;
  } cases[] = {
      // German order: case ignored, Ä with A, duplicates in insertion order, trailing blanks ignored.
      {"KEYNAME", true, {3, 2, 5, 1, 4}},
      {"KEYNAME", false, {4, 1, 5, 2, 3}},
      // Optional: blank Ort rows have no entry; "Bonn" and "bonn" are one value.
      {"KON:KEYORT", true, {4, 1, 3}},
      // Descending second component; the all-zero row 4 is left out.
      {"keytypdatum", true, {5, 2, 3, 1}},
      {"KEYTYPDATUM", false, {1, 3, 2, 5}},
      {"KEYNR", true, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAll(c.key, c.forward), c.want) << c.key << (c.forward ? " next" : " previous");
}

TEST_F(FileTest, SetFromBufferAndGet) {
  AddRows({{1, "Adler", "", 0, 0}, {2, "Meier", "", 0, 0}, {3, "meier", "", 0, 0}, {4, "Zahn", "", 0, 0}});
  KON.Name = "MEIER";
  ASSERT_TRUE(SetOrderFrom(Kontakte, *Kontakte.key("KEYNAME")));
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(KON.Nr, 2);
  KON.Name = "meier";
  ASSERT_TRUE(SetOrderFrom(Kontakte, *Kontakte.key("KEYNAME")));
  ASSERT_TRUE(Previous(Kontakte));
  EXPECT_EQ(KON.Nr, 3);
  KON.Name = "Mz";
  ASSERT_TRUE(SetOrderFrom(Kontakte, *Kontakte.key("KEYNAME")));
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(KON.Nr, 4);

  Clear(Kontakte);
  KON.Nr = 3;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
  EXPECT_EQ(KON.Name, "meier");
  KON.Nr = 9;
  EXPECT_FALSE(Get(Kontakte, *Kontakte.key("KEYNR")));
  EXPECT_EQ(ErrorCode(), 35);
}

TEST_F(FileTest, WritesAndDuplicates) {
  AddRows({{1, "Adler", "Bonn", 0, 0}});
  KON.Nr = 1;
  KON.Name = "Other";
  EXPECT_FALSE(Add(Kontakte));
  EXPECT_EQ(ErrorCode(), 40);
  // A rewrite into a taken value is refused too.
  AddRows({{2, "Bach", "", 0, 0}});
  KON.Nr = 1;
  EXPECT_FALSE(Put(Kontakte));
  EXPECT_EQ(ErrorCode(), 40);
  KON.Nr = 2;
  KON.Betrag.Assign(*text::Decimal::FromText("12345.67"));
  KON.Notizen = "Notiz";
  ASSERT_TRUE(Put(Kontakte)) << Error();
  Clear(Kontakte);
  EXPECT_EQ(KON.Notizen, "");
  KON.Nr = 2;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
  EXPECT_EQ(KON.Betrag.value().ToString(), "12345.67");
  EXPECT_EQ(KON.Notizen, "Notiz");
  EXPECT_EQ(Records(Kontakte), 2);
  EXPECT_EQ(Bytes(Kontakte), 2 * 56 + 5);
  ASSERT_TRUE(Delete(Kontakte));
  EXPECT_EQ(Records(Kontakte), 1);
  EXPECT_FALSE(Put(Kontakte));
  EXPECT_EQ(ErrorCode(), 33);
}

TEST_F(FileTest, FieldsByName) {
  ASSERT_TRUE(SetField(Kontakte, "KON:name", std::string("Müller")));
  ASSERT_TRUE(SetField(Kontakte, "Betrag", std::string("3.456")));
  ASSERT_TRUE(SetField(Kontakte, "NR", int64_t{7}));
  EXPECT_EQ(KON.Name, "Müller");
  EXPECT_EQ(std::get<int64_t>(GetField(Kontakte, "kon:nr")), 7);
  EXPECT_EQ(std::get<text::Decimal>(GetField(Kontakte, "Betrag")).ToString(), "3.46");
  EXPECT_FALSE(SetField(Kontakte, "Betrag", std::string("123456789")));
  EXPECT_FALSE(SetField(Kontakte, "Typ", int64_t{256}));
  EXPECT_FALSE(SetField(Kontakte, "Typ", int64_t{-1}));
  ASSERT_TRUE(SetField(Kontakte, "Typ", int64_t{255}));
  EXPECT_EQ(KON.Typ, 255);
  EXPECT_FALSE(SetField(Kontakte, "ADR:Name", std::string("x")));
  EXPECT_EQ(ErrorCode(), 30);
}

// Names match as their no-case texts do, whether plain ASCII or not.
TEST(Names, MatchAsTheirNoCaseTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"KeyName", "KEYNAME"}, {"name ", "NAME"}, {"Name", "Names"}, {"", " "}, {"a1_b", "A1_B"}, {"Müller", "MÜLLER"},
      {"Müller", "Muller"},   {"Straße", "STRASSE"}, {"@[`{", "@[`{"}, {"`", "@"}, {"{", "["},
  };
  for (const auto& [a, b] : cases) EXPECT_EQ(SameName(a, b), NameKey(a) == NameKey(b)) << a << " / " << b;
}

TEST_F(FileTest, PositionsAndReset) {
  AddRows({{1, "A", "", 0, 0}, {2, "B", "", 0, 0}, {3, "B", "", 0, 0}, {4, "C", "", 0, 0}});
  ASSERT_TRUE(SetOrder(Kontakte, *Kontakte.key("KEYNAME")));
  ASSERT_TRUE(Next(Kontakte));
  ASSERT_TRUE(Next(Kontakte));
  std::string pos = Position(Kontakte);
  EXPECT_LE(pos.size(), 512u);
  EXPECT_EQ(KON.Nr, 2);
  KON.Name = "edited";  // a position names the record as read, not the buffer
  ASSERT_TRUE(Reget(Kontakte, pos));
  EXPECT_EQ(KON.Nr, 2);
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(KON.Nr, 3);
  ASSERT_TRUE(ResetTo(Kontakte, pos));
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(KON.Nr, 2);
  // The record gone: reading continues at the one after it.
  ASSERT_TRUE(Delete(Kontakte));
  EXPECT_FALSE(Reget(Kontakte, pos));
  EXPECT_EQ(ErrorCode(), 35);
  ASSERT_TRUE(ResetTo(Kontakte, pos));
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(KON.Nr, 3);
  ASSERT_TRUE(ResetTo(Kontakte, pos));
  ASSERT_TRUE(Previous(Kontakte));
  EXPECT_EQ(KON.Nr, 1);
  EXPECT_FALSE(Reget(Kontakte, "garbage"));
}

TEST_F(FileTest, SecondDeclarationOfOneTable) {
  AddRows({{1, "A", "", 0, 0}});
  ASSERT_TRUE(Open(db::Kontakte2));
  EXPECT_EQ(db::KON2.Nr, 0);
  db::KON2.Nr = 1;
  ASSERT_TRUE(Get(db::Kontakte2, *db::Kontakte2.key("KON2:KEYNR")));
  EXPECT_EQ(db::KON2.Name, "A");
  EXPECT_FALSE(Open(db::Kontakte2));
  EXPECT_EQ(ErrorCode(), 52);
  EXPECT_TRUE(Close(db::Kontakte2));
  EXPECT_FALSE(Close(db::Kontakte2));
  EXPECT_EQ(ErrorCode(), 37);
}

// Each thread has its own connection, buffer and current record; a rewrite after a
// watched read fails when another connection changed the row meanwhile.
TEST_F(FileTest, ChangedByAnotherStation) {
  AddRows({{1, "A", "", 0, 0}});
  Watch(Kontakte);
  ASSERT_TRUE(Reget(Kontakte, Position(Kontakte)));
  std::thread other([] {
    ASSERT_TRUE(Open(Kontakte));
    EXPECT_EQ(KON.Nr, 0);  // the thread's first open starts with a cleared buffer
    KON.Nr = 1;
    ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
    KON.Name = "changed";
    EXPECT_TRUE(Put(Kontakte));
    Close(Kontakte);
  });
  other.join();
  KON.Name = "mine";
  EXPECT_FALSE(Put(Kontakte));
  EXPECT_EQ(ErrorCode(), 89);
  EXPECT_FALSE(Delete(Kontakte));
  EXPECT_EQ(ErrorCode(), 89);
  // Re-read watched: now the rewrite goes through.
  Watch(Kontakte);
  ASSERT_TRUE(Reget(Kontakte, Position(Kontakte)));
  EXPECT_EQ(KON.Name, "changed");
  KON.Name = "mine";
  EXPECT_TRUE(Put(Kontakte)) << Error();
}

// An identity names the record exactly as read: a rewrite, or a new record in a deleted
// one's place (SQLite gives a new row the rowid of a deleted last one), is not it.
TEST_F(FileTest, AnIdentityNamesOnlyTheRecordAsRead) {
  AddRows({{1, "A", "", 0, 0}, {2, "B", "", 0, 0}});
  const RecordIdentity b = Identity(Kontakte);
  ASSERT_FALSE(b.empty());
  ASSERT_TRUE(Reget(Kontakte, b));
  EXPECT_EQ(KON.Name, "B");

  KON.Name = "B2";
  ASSERT_TRUE(Put(Kontakte));
  const RecordIdentity rewritten = Identity(Kontakte);
  EXPECT_EQ(rewritten.position, b.position);
  KON.Name = "mine";
  EXPECT_FALSE(Reget(Kontakte, b));
  EXPECT_EQ(ErrorCode(), 35);
  EXPECT_EQ(KON.Name, "mine");  // the buffer is left as it was
  ASSERT_TRUE(Reget(Kontakte, rewritten));
  EXPECT_EQ(KON.Name, "B2");

  ASSERT_TRUE(Delete(Kontakte));
  AddRows({{2, "C", "", 0, 0}});
  const RecordIdentity c = Identity(Kontakte);
  ASSERT_EQ(c.position, rewritten.position);  // the same rowid
  EXPECT_FALSE(Reget(Kontakte, rewritten));
  EXPECT_EQ(ErrorCode(), 35);
  EXPECT_TRUE(Reget(Kontakte, c));
  EXPECT_TRUE(Reget(Kontakte, c.position));  // a plain position still finds whatever is there
}

TEST_F(FileTest, Transactions) {
  Rollback();  // none open: a no-op
  EXPECT_EQ(ErrorCode(), 0);
  ASSERT_TRUE(Logout(1, {&Kontakte}));
  EXPECT_FALSE(Logout(1, {&Kontakte}));
  EXPECT_EQ(ErrorCode(), 56);
  AddRows({{1, "A", "", 0, 0}});
  Rollback();
  EXPECT_EQ(Records(Kontakte), 0);
  ASSERT_TRUE(Logout(1, {&Kontakte}));
  AddRows({{2, "B", "", 0, 0}});
  // Another connection cannot write meanwhile: its transaction times out.
  std::thread other([] {
    ASSERT_TRUE(Open(Kontakte));
    EXPECT_FALSE(Logout(1, {&Kontakte}));
    EXPECT_EQ(ErrorCode(), 57);
    Close(Kontakte);
  });
  other.join();
  ASSERT_TRUE(Commit());
  EXPECT_EQ(Records(Kontakte), 1);
}

// A field read fills only its fields and leaves the file's current record: a rewrite
// after it still writes the record read before.
TEST_F(FileTest, AFieldReadLeavesTheCurrentRecord) {
  AddRows({{1, "A", "Bonn", 0, 0}, {2, "B", "Köln", 0, 0}});
  KON.Nr = 1;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
  const FieldRead name(Kontakte, *Kontakte.key("KEYNR"), {static_cast<std::size_t>(Kontakte.fieldIndex("KON:Name"))});
  KON.Nr = 2;
  KON.Ort = "kept";
  ASSERT_TRUE(name.Read()) << Error();
  EXPECT_EQ(KON.Name, "B");
  EXPECT_EQ(KON.Ort, "kept");
  KON.Nr = 9;
  EXPECT_FALSE(name.Read());
  EXPECT_EQ(ErrorCode(), 35);
  EXPECT_EQ(KON.Name, "B");

  KON.Nr = 1;
  KON.Name = "A2";
  ASSERT_TRUE(Put(Kontakte)) << Error();
  KON.Nr = 2;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
  EXPECT_EQ(KON.Name, "B");
  KON.Nr = 1;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
  EXPECT_EQ(KON.Name, "A2");
}

// The reads of a snapshot scope see the store as it was at its first read; the next
// scope sees what another connection wrote meanwhile. Inside a transaction the scope
// leaves it alone, and a file closed in the scope leaves nothing dangling.
TEST_F(FileTest, AReadSnapshotSeesOneStateOfTheStore) {
  AddRows({{1, "A", "", 0, 0}});
  auto nameOf1 = [] {
    KON.Nr = 1;
    EXPECT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR"))) << Error();
    return std::string(text::TrimRight(KON.Name.str()));
  };
  {
    ReadSnapshot snapshot(Kontakte);
    EXPECT_EQ(nameOf1(), "A");
    std::thread other([] {
      ASSERT_TRUE(Open(Kontakte));
      KON.Nr = 1;
      ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
      KON.Name = "changed";
      EXPECT_TRUE(Put(Kontakte)) << Error();
      Close(Kontakte);
    });
    other.join();
    EXPECT_EQ(nameOf1(), "A");
  }
  EXPECT_EQ(nameOf1(), "changed");

  ASSERT_TRUE(Logout(1, {&Kontakte}));
  {
    ReadSnapshot inside(Kontakte);
    AddRows({{2, "B", "", 0, 0}});
  }
  ASSERT_TRUE(InTransaction());
  Rollback();
  EXPECT_EQ(Records(Kontakte), 1) << "the scope committed the transaction's write";

  {
    ReadSnapshot closing(Kontakte);
    EXPECT_EQ(nameOf1(), "changed");
    ASSERT_TRUE(Close(Kontakte));
  }
  ASSERT_TRUE(Open(Kontakte));
  EXPECT_EQ(nameOf1(), "changed");
}

// A guarded transaction is undone on every way out but its commit, and the error that
// ended the scope is still the thread's error after the undo.
TEST_F(FileTest, AGuardedTransactionRollsBackUnlessCommitted) {
  const Declaration* files[] = {&Kontakte};
  {
    TransactionGuard t(1, files);
    ASSERT_TRUE(t.Framed());
    AddRows({{1, "A", "", 0, 0}});
    KON.Nr = 9;
    EXPECT_FALSE(Get(Kontakte, *Kontakte.key("KEYNR")));
  }
  EXPECT_EQ(ErrorCode(), 35);
  EXPECT_FALSE(InTransaction());
  EXPECT_EQ(Records(Kontakte), 0);
  {
    TransactionGuard t(1, files);
    AddRows({{2, "B", "", 0, 0}});
    ASSERT_TRUE(t.Commit());
  }
  EXPECT_EQ(Records(Kontakte), 1);
  // Refused while another is active; the active one is not the refused guard's to undo.
  ASSERT_TRUE(Logout(1, {&Kontakte}));
  {
    TransactionGuard t(1, files);
    EXPECT_FALSE(t.Framed());
    EXPECT_EQ(ErrorCode(), 56);
  }
  EXPECT_TRUE(InTransaction());
  Rollback();
}

// A sequential pass announced by "QUICKSCAN=on" keeps the page cache small however
// large the table; "QUICKSCAN=off" gives the lists their large cache back.
TEST_F(FileTest, AQuickScanKeepsTheCacheSmallUntilItIsSwitchedOff) {
  ASSERT_TRUE(Logout(1, {&Kontakte}));
  for (int nr = 1; nr <= 20000; ++nr) {
    Clear(Kontakte);
    KON.Nr = nr;
    KON.Name = "Name " + std::to_string(nr);
    KON.Notizen = std::string(90, 'n');
    ASSERT_TRUE(Add(Kontakte)) << Error();
  }
  ASSERT_TRUE(Commit());
  sqlite3* db = detail::Connection::For(Kontakte.storePath())->db();
  const auto cacheAfterReadingAll = [db] {
    View v(Kontakte);
    v.SetOrder(Kontakte.key("KEYNAME"));
    EXPECT_TRUE(v.Open());
    int rows = 0;
    while (v.Next()) ++rows;
    EXPECT_EQ(rows, 20000);
    int used = 0, highwater = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &used, &highwater, 0);
    return used / 1024;
  };
  Send(Kontakte, "QUICKSCAN=on");
  EXPECT_LE(cacheAfterReadingAll(), 512);
  Send(Kontakte, "QUICKSCAN=off");
  EXPECT_GT(cacheAfterReadingAll(), 2048);
}

}  // namespace
}  // namespace lrd::store
