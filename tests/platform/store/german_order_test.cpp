// Case-insensitive keys in the German order: a list's order, the unique check, lookups,
// filters in SQL and in memory, and a store whose keys the code-point order made.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/store/binding.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/filter.h"
#include "platform/store/view.h"
#include "platform/text/text.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

struct KategorieRecord {
  text::Str<20> Name;
};
thread_local KategorieRecord KAT;

// A unique case-insensitive key, as the categories have.
const Declaration Kategorien{{.label = "Kategorien", .prefix = "KAT", .name = "LD\\!KATEGORIEN.KDB", .recordBytes = 20},
                             {Field("Name", &KategorieRecord::Name)},
                             {Key("KEYNAME", {"Name"}, P)},
                             [] { return &KAT; }};

// Names added in this order, read back in the German order: an umlaut with its base
// letter, case ignored (equal names keep the order they were added in), "ß" beside "ss",
// trailing blanks cut.
const char* const kAdded[] = {"Schmidt", "Özdemir", "Otto", "müller", "Muller", "Müller", "Straße",
                              "Strasse", "Abel ", "Zander", "Ärger", "ABEL", "Ulm", "Übel"};
const char* const kOrdered[] = {"Abel", "ABEL", "Ärger", "Muller", "müller", "Müller", "Otto",
                                "Özdemir", "Schmidt", "Strasse", "Straße", "Übel", "Ulm", "Zander"};

void RawSql(const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("LD.db", &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 5000);  // as another program would: the store may be checking its keys
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The number a count query over the file gives, read past the store.
int RawCount(const std::string& sql) {
  sqlite3* db = nullptr;
  int count = -1;
  if (sqlite3_open("LD.db", &db) == SQLITE_OK && sqlite3_busy_timeout(db, 5000) == SQLITE_OK)
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** v, char**) {
          *static_cast<int*>(out) = std::atoi(v[0]);
          return 0;
        },
        &count, nullptr);
  sqlite3_close(db);
  return count;
}

class GermanOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Create(Kontakte));
    ASSERT_TRUE(Open(Kontakte));
    int nr = 0;
    for (const char* name : kAdded) ASSERT_TRUE(db::AddKontakte({{++nr, name, "", 0, 0}})) << Error();
  }
  void TearDown() override {
    if (IsOpen(Kontakte)) Close(Kontakte);
  }
  std::vector<std::string> Names(bool forward = true) {
    std::vector<std::string> names;
    EXPECT_TRUE(SetOrder(Kontakte, *Kontakte.key("KEYNAME")));
    while (forward ? Next(Kontakte) : Previous(Kontakte)) names.push_back(KON.Name.str());
    EXPECT_EQ(ErrorCode(), kEndOfFile);
    return names;
  }
};

TEST_F(GermanOrderTest, ListsReadInGermanOrderBothWays) {
  const std::vector<std::string> want(std::begin(kOrdered), std::end(kOrdered));
  EXPECT_EQ(Names(), want);
  EXPECT_EQ(Names(false), std::vector<std::string>(want.rbegin(), want.rend()));
}

TEST_F(GermanOrderTest, LookupsAndLocatesFindTheNameInAnyCase) {
  struct Case {
    const char* typed;
    const char* found;  // the first record of the value, or the one after it
  } cases[] = {{"MÜLLER  ", "müller"}, {"muller", "Muller"}, {"o", "Otto"},         {"Ö", "Otto"},
               {"OZ", "Özdemir"},      {"sch", "Schmidt"},   {"STRASSE", "Strasse"}, {"u", "Übel"}};
  for (const auto& c : cases) {
    KON.Name = c.typed;
    ASSERT_TRUE(SetOrderFrom(Kontakte, *Kontakte.key("KEYNAME")));
    ASSERT_TRUE(Next(Kontakte)) << c.typed;
    EXPECT_EQ(KON.Name.str(), c.found) << c.typed;
  }
  KON.Name = "ÖZDEMIR";
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNAME")));
  EXPECT_EQ(KON.Nr, 2);
  KON.Name = "Ozdemir";  // an accent is no case
  EXPECT_FALSE(Get(Kontakte, *Kontakte.key("KEYNAME")));
}

TEST_F(GermanOrderTest, UpperFiltersCompareInTheSameOrderInSqlAndInMemory) {
  BindingScope scope;
  scope.Bind(Kontakte);
  text::Str<20> wanted;
  scope.Bind("Wanted", &wanted);
  struct Case {
    const char* filter;
    const char* wanted;
    std::vector<int> nrs;  // in name order
  } cases[] = {
      {"UPPER(KON:Name) = UPPER(Wanted)", "MÜLLER", {4, 6}},
      {"UPPER(KON:Name) = UPPER(Wanted)", "muller", {5}},
      {"UPPER(KON:Name) = 'ÄRGER'", "", {11}},
      {"UPPER(KON:Name) = 'ärger'", "", {11}},
      {"UPPER(KON:Name) < UPPER(Wanted)", "B", {9, 12, 11}},
      {"UPPER(KON:Name) >= 'Z'", "", {10}},
  };
  for (const auto& c : cases) {
    wanted = c.wanted;
    View v(Kontakte);
    v.SetOrder(Kontakte.key("KEYNAME"));
    ASSERT_TRUE(v.SetFilter(c.filter));
    ASSERT_TRUE(v.Open()) << Error();
    std::vector<int> got;
    while (v.Next()) got.push_back(KON.Nr);
    EXPECT_EQ(got, c.nrs) << c.filter << " / " << c.wanted;
    auto tree = ParseFilter(c.filter);
    ASSERT_NE(tree, nullptr);
    std::vector<int> inMemory;
    SetOrder(Kontakte, *Kontakte.key("KEYNAME"));
    while (Next(Kontakte)) {
      bool pass = false;
      ASSERT_TRUE(EvaluateFilter(*tree, &pass));
      if (pass) inMemory.push_back(KON.Nr);
    }
    EXPECT_EQ(inMemory, c.nrs) << c.filter << " / " << c.wanted << " in memory";
  }
}

TEST(GermanOrderUniqueKey, RefusesANameEqualInTheOrder) {
  ASSERT_TRUE(Create(Kategorien));
  ASSERT_TRUE(Open(Kategorien));
  struct Case {
    const char* name;
    bool added;
  } cases[] = {{"Müller", true}, {"müller", false}, {"MÜLLER ", false}, {"Muller", true},
               {"Straße", true}, {"Strasse", true},  {"STRASSE", false}, {"Abel", true}, {"Abel  ", false}};
  for (const auto& c : cases) {
    Clear(Kategorien);
    KAT.Name = c.name;
    EXPECT_EQ(Add(Kategorien), c.added) << c.name;
    EXPECT_EQ(ErrorCode(), c.added ? kOk : kDuplicateKey) << c.name;
  }
  // A rename onto an equal name is refused as well; one in case only is not.
  KAT.Name = "muller";
  ASSERT_TRUE(Get(Kategorien, *Kategorien.key("KEYNAME")));
  KAT.Name = "MÜLLER";
  EXPECT_FALSE(Put(Kategorien));
  EXPECT_EQ(ErrorCode(), kDuplicateKey);
  KAT.Name = "MULLER";
  EXPECT_TRUE(Put(Kategorien)) << Error();
  Close(Kategorien);
}

// The store as the code-point order left it: upper-cased shadows, no record of the keys'
// format. The open makes the keys again and keeps every record.
TEST_F(GermanOrderTest, AStoreOfTheCodePointOrderIsConvertedAtOpen) {
  Close(Kontakte);
  std::string old = "DROP TABLE _keys;";
  for (const char* name : kAdded)
    old += "UPDATE KONTAKTE SET \"_nc_Name\" = '" + text::Upper(text::TrimRight(name)) + "' WHERE Name = '" +
           std::string(text::TrimRight(name)) + "';";
  RawSql(old + "REINDEX KONTAKTE;");
  ASSERT_TRUE(Open(Kontakte)) << Error();
  const std::vector<std::string> want(std::begin(kOrdered), std::end(kOrdered));
  EXPECT_EQ(Names(), want);
  EXPECT_EQ(Records(Kontakte), static_cast<std::int64_t>(std::size(kAdded)));
  Close(Kontakte);
  // Once made, the keys are kept: the next open changes nothing.
  RawSql("CREATE TABLE opened_again AS SELECT \"_id\", \"_nc_Name\" FROM KONTAKTE;");
  ASSERT_TRUE(Open(Kontakte));
  Close(Kontakte);
  const int changed = RawCount(
      "SELECT count(*) FROM KONTAKTE k JOIN opened_again o ON o.\"_id\" = k.\"_id\" WHERE o.\"_nc_Name\" <> "
      "k.\"_nc_Name\"");
  EXPECT_EQ(changed, 0);
  ASSERT_TRUE(Open(Kontakte));
}

// A file opened for reading only is never changed: its open asks for the keys to be
// rebuilt, and the rebuild makes them in the German order.
TEST_F(GermanOrderTest, AReadOnlyOpenOfTheOldOrderAsksForTheRebuild) {
  Close(Kontakte);
  RawSql("DROP TABLE _keys; UPDATE KONTAKTE SET \"_nc_Name\" = upper(Name); REINDEX KONTAKTE;");
  const int before = RawCount("SELECT count(*) FROM KONTAKTE WHERE \"_nc_Name\" = upper(Name)");
  EXPECT_FALSE(Open(Kontakte, kReadOnlyMode));
  EXPECT_EQ(ErrorCode(), kKeysMustBeRebuilt);
  EXPECT_EQ(RawCount("SELECT count(*) FROM KONTAKTE WHERE \"_nc_Name\" = upper(Name)"), before);
  ASSERT_TRUE(Build(Kontakte)) << Error();
  ASSERT_TRUE(Open(Kontakte, kReadOnlyMode)) << Error();
  const std::vector<std::string> want(std::begin(kOrdered), std::end(kOrdered));
  EXPECT_EQ(Names(), want);
}

// Names the code-point order told apart but the German one finds equal cannot share a
// unique key: the open refuses with "keys must be rebuilt" and leaves the file as it was.
TEST(GermanOrderConversion, AUniqueKeyTheNewOrderFindsEqualLeavesTheStoreAsItWas) {
  ASSERT_TRUE(Create(Kategorien));
  ASSERT_TRUE(Open(Kategorien));
  Clear(Kategorien);
  KAT.Name = "Müller";
  ASSERT_TRUE(Add(Kategorien));
  Close(Kategorien);
  // The same name with a combining diaeresis: another text to the old order.
  RawSql(
      "DROP TABLE _keys; UPDATE KATEGORIEN SET \"_nc_Name\" = 'MÜLLER';"
      "INSERT INTO KATEGORIEN (Name, \"_nc_Name\") VALUES ('Mu\xCC\x88ller', 'MU\xCC\x88LLER');");
  EXPECT_FALSE(Open(Kategorien));
  EXPECT_EQ(ErrorCode(), kKeysMustBeRebuilt);
  const int rows = RawCount("SELECT count(*) FROM KATEGORIEN WHERE \"_nc_Name\" IN ('MÜLLER', 'MU\xCC\x88LLER')");
  EXPECT_EQ(rows, 2);  // every record, with its old key
}

}  // namespace
}  // namespace lrd::store
