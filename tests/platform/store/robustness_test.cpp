#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/error.h"
#include "platform/store/fault.h"
#include "platform/store/file.h"
#include "platform/testing/store_damage.h"
#include "platform/store/view.h"
#include "platform/text/text.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

struct OtherRecord {
  std::int32_t Nr = 0;
  text::Str<30> Name;
};
thread_local OtherRecord OTH;
// The same table, declared with another layout.
const Declaration Changed{{.label = "Changed", .prefix = "OTH", .name = "LD\\!KONTAKTE.KDB", .recordBytes = 34},
                          {Field("Nr", &OtherRecord::Nr), Field("Name", &OtherRecord::Name)},
                          {Key("KEYNR", {"Nr"}, P)},
                          [] { return &OTH; }};

void MakeTable(int rows) {
  ASSERT_TRUE(Create(Kontakte));
  ASSERT_TRUE(Open(Kontakte));
  ASSERT_TRUE(Logout(2, {&Kontakte}));
  for (int i = 1; i <= rows; ++i) {
    Clear(Kontakte);
    KON.Nr = i;
    KON.Name = "Name " + std::to_string(i % 17);
    KON.Ort = "Ort";
    KON.Notizen = std::string(50, 'n');
    ASSERT_TRUE(Add(Kontakte));
  }
  ASSERT_TRUE(Commit());
  ASSERT_TRUE(Close(Kontakte));
}

// Opens and reads everything; returns the first error met (0 when all went well).
int OpenAndReadAll() {
  if (!Open(Kontakte)) return ErrorCode();
  int err = 0;
  if (SetOrder(Kontakte, *Kontakte.key("KEYNAME")))
    while (Next(Kontakte)) {
    }
  if (ErrorCode() != 33) err = ErrorCode();
  Close(Kontakte);
  return err;
}

TEST(StoreOpen, ChangedLayoutIs47) {
  MakeTable(1);
  EXPECT_FALSE(Open(Changed));
  EXPECT_EQ(ErrorCode(), 47);
  EXPECT_EQ(Error(), "Invalid Record Declaration");
}

void RawSql(const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("LD.db", &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 5000);  // as another program would: the store may be checking its keys
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Another program changed the table behind the store's back (its signature record kept):
// the open refuses it with 47 instead of a later write failing.
TEST(StoreOpen, TableChangedBehindTheSignatureIs47) {
  const char* changes[] = {
      "DROP INDEX KONTAKTE_KEYORT; ALTER TABLE KONTAKTE DROP COLUMN Ort; ALTER TABLE KONTAKTE DROP COLUMN _nc_Ort;",
      "DROP INDEX KONTAKTE_KEYNR;",
      "DROP INDEX KONTAKTE_KEYNR; CREATE INDEX KONTAKTE_KEYNR ON KONTAKTE (Nr) WHERE (Nr <> 0);",
      "DROP INDEX KONTAKTE_KEYTYPDATUM; CREATE INDEX KONTAKTE_KEYTYPDATUM ON KONTAKTE (Typ, Datum) "
      "WHERE (Typ <> 0 OR Datum <> 0);",
      "ALTER TABLE KONTAKTE ADD COLUMN Extra TEXT NOT NULL DEFAULT '';",
  };
  for (const char* change : changes) {
    SCOPED_TRACE(change);
    std::filesystem::remove("LD.db");
    MakeTable(3);
    RawSql(change);
    EXPECT_FALSE(Open(Kontakte));
    EXPECT_EQ(ErrorCode(), kInvalidDeclaration);
    if (IsOpen(Kontakte)) Close(Kontakte);
  }
  std::filesystem::remove("LD.db");
  MakeTable(3);
  RawSql("CREATE INDEX Foreign_Extra ON KONTAKTE (Datum);");  // an index of its own is no change
  EXPECT_TRUE(Open(Kontakte)) << Error();
  Close(Kontakte);
}

TEST(StoreOpen, CorruptFilesGiveErrors) {
  struct Case {
    const char* what;
    void (*damage)();
  } cases[] = {
      {"garbage", [] { std::ofstream("LD.db", std::ios::trunc) << std::string(10000, 'x'); }},
      {"truncated", [] { std::filesystem::resize_file("LD.db", std::filesystem::file_size("LD.db") / 3); }},
      {"overwritten middle",
       [] {
         std::fstream f("LD.db", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(4096 * 3);
         f << std::string(4096 * 2, '\xff');
       }},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("LD.db");
    MakeTable(2000);
    c.damage();
    EXPECT_NE(OpenAndReadAll(), 0) << c.what;
  }
}

TEST(StoreOpen, DamagedIndexIs46UntilRebuilt) {
  MakeTable(50);
  ASSERT_TRUE(testing::SwapIndexPages("KONTAKTE_KEYNAME", "KONTAKTE_KEYNR"));
  EXPECT_FALSE(Open(Kontakte));
  EXPECT_EQ(ErrorCode(), 46);
  ASSERT_TRUE(Build(Kontakte)) << Error();
  EXPECT_EQ(OpenAndReadAll(), 0);
}

TEST(StoreOpen, InjectedFaultFailsOnce) {
  MakeTable(1);
  ASSERT_TRUE(Open(Kontakte));
  KON.Nr = 1;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
  InjectFault(Operation::Put, "kontakte", 90);
  EXPECT_FALSE(Put(Kontakte));
  EXPECT_EQ(ErrorCode(), 90);
  EXPECT_TRUE(Put(Kontakte));
  Close(Kontakte);
}

// Values another program wrote that do not fit their fields: a name longer than the
// field, text in the integer key, 300 in a BYTE. They are cut or clamped into the
// buffer, and reading on in every order and either way passes each row once.
TEST(StoreForeignValues, AreCutOrClampedAndReadingMakesProgress) {
  MakeTable(4);
  RawSql(
      "UPDATE KONTAKTE SET Datum = 7;"
      "UPDATE KONTAKTE SET Name = 'Name 1 with five more ch' WHERE Nr = 1;"
      "UPDATE KONTAKTE SET Nr = 'zwei' WHERE Nr = 2;"
      "UPDATE KONTAKTE SET Typ = 300, Datum = 5 WHERE Nr = 3;"
      "UPDATE KONTAKTE SET Typ = 300, Datum = 5 WHERE Nr = 4;"
      // The other program knew nothing of the keys: the open makes them again.
      "DELETE FROM _keys;");
  ASSERT_TRUE(Open(Kontakte));
  for (const char* key : {"KEYNR", "KEYNAME", "KEYTYPDATUM", ""}) {
    for (bool forward : {true, false}) {
      for (int ahead : {0, 10}) {
        SCOPED_TRACE(std::string(key) + (forward ? " forward" : " backward") + (ahead ? " read ahead" : ""));
        View view(Kontakte);
        view.SetOrder(*key ? Kontakte.key(key) : nullptr);
        ASSERT_TRUE(view.Open());
        ReadAhead scope(view, ahead);
        int rows = 0;
        while (rows < 10 && (forward ? view.Next() : view.Previous())) ++rows;
        EXPECT_EQ(rows, 4);
      }
    }
    int rows = 0;
    if (*key) SetOrder(Kontakte, *Kontakte.key(key));
    else SetRecordOrder(Kontakte);
    while (rows < 10 && Next(Kontakte)) {
      ++rows;
      // A position taken from the row leads on past it as well.
      ResetTo(Kontakte, Position(Kontakte));
      ASSERT_TRUE(Next(Kontakte));
    }
    EXPECT_EQ(rows, 4) << key;
  }
  {
    // Rows read ahead into the cells of earlier rows keep their own values, whatever
    // type the row before held there.
    View view(Kontakte);
    ASSERT_TRUE(view.Open());
    ReadAhead scope(view, 10);
    std::vector<int> numbers;
    while (view.Next()) numbers.push_back(KON.Nr);
    EXPECT_EQ(numbers, (std::vector<int>{1, 0, 3, 4}));
  }
  KON.Name = "Name 1";
  SetOrderFrom(Kontakte, *Kontakte.key("KEYNAME"));
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(KON.Name.str(), "Name 1 with five mor");
  SetOrder(Kontakte, *Kontakte.key("KEYTYPDATUM"));
  ASSERT_TRUE(Previous(Kontakte));
  EXPECT_EQ(KON.Typ, 255);
  SetRecordOrder(Kontakte);
  ASSERT_TRUE(Next(Kontakte) && Next(Kontakte));
  EXPECT_EQ(KON.Nr, 0);
  Close(Kontakte);
}

// A memo holds at most its declared characters (not bytes): longer text set into the
// buffer is cut when stored, and longer text another program stored is cut when read.
TEST(StoreMemo, HoldsAtMostItsSizeInCharacters) {
  MakeTable(0);
  ASSERT_TRUE(Open(Kontakte));
  Clear(Kontakte);
  KON.Nr = 1;
  KON.Notizen = std::string(150 * 2, '\xc3');
  for (std::size_t i = 1; i < KON.Notizen.size(); i += 2) KON.Notizen[i] = '\xa4';  // 150 times "ä"
  ASSERT_TRUE(Add(Kontakte));
  Clear(Kontakte);
  KON.Nr = 2;
  ASSERT_TRUE(Add(Kontakte));
  Close(Kontakte);
  RawSql("UPDATE KONTAKTE SET Notizen = printf('%.*c', 5000, 'x') WHERE Nr = 2");
  ASSERT_TRUE(Open(Kontakte));
  SetOrder(Kontakte, *Kontakte.key("KEYNR"));
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(text::CharCount(KON.Notizen), 100u);
  EXPECT_EQ(KON.Notizen.size(), 200u);
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_EQ(KON.Notizen, std::string(100, 'x'));
  Close(Kontakte);
}

// A process killed in the middle of a write loop leaves every committed pair of records
// and no half of one.
TEST(StoreCrash, KilledWriterLosesNoCommit) {
  MakeTable(0);
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipefd[0]);
    if (!Open(Kontakte)) _exit(1);
    for (int i = 1;; ++i) {
      if (!Logout(2, {&Kontakte})) _exit(2);
      for (int half = 0; half < 2; ++half) {
        Clear(Kontakte);
        KON.Nr = 2 * i + half;
        KON.Notizen = std::string(500, 'c');
        if (!Add(Kontakte)) _exit(3);
      }
      if (!Commit()) _exit(4);
      if (write(pipefd[1], &i, sizeof i) != sizeof i) _exit(5);
    }
  }
  close(pipefd[1]);
  int committed = 0;
  for (int n = 0; n < 40; ++n) ASSERT_EQ(read(pipefd[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipefd[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(Open(Kontakte)) << Error();
  std::int64_t rows = Records(Kontakte);
  EXPECT_GE(rows, 2 * committed);
  EXPECT_EQ(rows % 2, 0);
  Close(Kontakte);
}

}  // namespace
}  // namespace lrd::store
