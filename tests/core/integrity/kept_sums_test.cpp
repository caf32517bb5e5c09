// The price sums the store keeps beside each collection stay exact to the cent through
// every kind of write: the store's own, the integrity cascades, another connection's,
// and a key rebuild makes them again. Each total a browse shows (all items, a key's
// items, one category in any letter case, the lent items) is checked against the sum of
// the records as read one by one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/integrity/integrity.h"
#include "core/store/files.h"
#include "platform/store/error.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "platform/testing/driver.h"
#include "platform/text/text.h"
#include "tests/core/integrity/store_fixture.h"

namespace lrd {
namespace {

struct Collection {
  const char* name;
  const store::Declaration& items;
  const char* number;  // the item's number field
  const store::Declaration& categories;
  void (*snapshotCategory)();
  int (*updateCategory)(std::uint8_t);
  int (*deleteCategory)();
};

const Collection kCollections[] = {
    {"Music", db::Titel, "AlbumNr", db::MusikKategorie, IntegritySnapshotMusikKategorie, IntegrityUpdateMusikKategorie,
     IntegrityDeleteMusikKategorie},
    {"Video", db::Video, "VideoNr", db::Videokategorie, IntegritySnapshotVideokategorie, IntegrityUpdateVideokategorie,
     IntegrityDeleteVideokategorie},
    {"Books", db::Buecher, "BuchNr", db::Buchkategorie, IntegritySnapshotBuchkategorie, IntegrityUpdateBuchkategorie,
     IntegrityDeleteBuchkategorie},
    {"Software", db::Software, "SoftwareNr", db::SoftwareKategorie, IntegritySnapshotSoftwareKategorie,
     IntegrityUpdateSoftwareKategorie, IntegrityDeleteSoftwareKategorie},
    {"Tools", db::Werkzeuge, "WerkzeugNr", db::WerkzeugKategorie, IntegritySnapshotWerkzeugKategorie,
     IntegrityUpdateWerkzeugKategorie, IntegrityDeleteWerkzeugKategorie},
};

// Category values the browse may filter by: letter-case twins, umlauts, one never stored.
const char* const kFilterValues[] = {"Rock", "ROCK", "jazz", "Hörbuch", "HÖRBUCH", "Pop", "Nie"};

struct Item {
  int number;
  const char* kategorie;
  const char* preis;
  int lentTo;
};

class KeptSums : public ::testing::TestWithParam<Collection> {
 protected:
  void SetUp() override {
    integrity_test::CreateStore();
    ASSERT_TRUE(integrity_test::AddRow(db::Adressen, {{"AdressNr", std::int64_t{7}}, {"Name", "Berger"}}));
    ASSERT_TRUE(integrity_test::AddRow(GetParam().categories, {{"Kategorie", "Rock"}}));
    // Prices whose doubles do not add up exactly; a blank category and an unlent item.
    for (const Item& i : {Item{1, "Rock", "19.99", 7}, Item{2, "ROCK", "0.01", 0}, Item{3, "Jazz", "10.10", 7},
                          Item{4, "", "0.07", 0}, Item{5, "Hörbuch", "99999.99", 0}, Item{6, "hörbuch", "0.29", 7}})
      Add(i);
  }
  void TearDown() override { integrity_test::CloseStore(); }

  const store::Declaration& D() const { return GetParam().items; }

  void Add(const Item& i) {
    ASSERT_TRUE(integrity_test::AddRow(D(), {{GetParam().number, std::int64_t{i.number}},
                                             {"Kategorie", std::string(i.kategorie)},
                                             {"Preis", *text::Decimal::FromText(i.preis)},
                                             {"VerliehenAn", std::int64_t{i.lentTo}}}))
        << store::Error();
  }

  // Makes the item of `number` current.
  void Find(int number) {
    ASSERT_TRUE(store::SetRecordOrder(D()));
    while (store::Next(D()))
      if (text::ToInt(store::GetField(D(), GetParam().number)) == number) return;
    FAIL() << "no item " << number;
  }

  void Change(int number, const char* field, const text::Value& value) {
    Find(number);
    ASSERT_TRUE(store::SetField(D(), field, value));
    ASSERT_TRUE(store::Put(D())) << store::Error();
  }

  // What the store answers for a view over `key` (nullptr: record order) and `filter`.
  std::int64_t Total(const store::KeyDef* key, const std::string& filter) {
    store::View v(D());
    v.SetOrder(key);
    EXPECT_TRUE(v.SetFilter(filter));
    EXPECT_TRUE(v.Open()) << store::Error();
    std::vector<std::pair<std::int64_t, std::int64_t>> sums;
    EXPECT_TRUE(v.SumCents("Preis", "", &sums)) << store::Error();
    return sums.empty() ? 0 : sums.front().second;
  }

  // The same summed from the records read one by one.
  std::int64_t Counted(const store::KeyDef* key, const std::string* category) {
    std::int64_t cents = 0;
    EXPECT_TRUE(store::SetRecordOrder(D()));
    while (store::Next(D())) {
      bool holds = !key || !key->optional();
      for (std::size_t f = 0; !holds && f < key->fieldIndex.size(); ++f) {
        const std::string value = text::ToText(store::GetField(D(), D().fields()[key->fieldIndex[f]].name));
        holds = value != "" && value != "0";
      }
      if (category) holds = holds && text::Upper(text::ToText(store::GetField(D(), "Kategorie"))) == text::Upper(*category);
      if (!holds) continue;
      const text::Value preis = store::GetField(D(), "Preis");
      cents += static_cast<std::int64_t>(std::get<text::Decimal>(preis).Rescale(2).Scaled());
    }
    return cents;
  }

  // Every total a browse of the collection can show, against the records.
  void ExpectExact(const std::string& after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(Total(nullptr, ""), Counted(nullptr, nullptr));
    for (const store::KeyDef& k : D().keys()) EXPECT_EQ(Total(&k, ""), Counted(&k, nullptr)) << k.name;
    const store::KeyDef* byCategory = nullptr;
    for (const store::KeyDef& k : D().keys())
      if (k.fieldIndex.size() == 1 && k.fieldIndex[0] == static_cast<std::size_t>(D().fieldIndex("Kategorie")))
        byCategory = &k;
    ASSERT_NE(byCategory, nullptr);
    for (const std::string value : kFilterValues)
      EXPECT_EQ(Total(byCategory, "UPPER(" + D().prefix() + ":Kategorie) = UPPER('" + value + "')"),
                Counted(byCategory, &value))
          << value;
  }

  // A category or address routine run as its form runs it, on a program thread.
  template <class Edit, class Call>
  void OnForm(const store::Declaration& parent, const char* field, const text::Value& old, Edit edit, Call call) {
    testing::Driver driver;
    int result = -1;
    driver.Start([&] {
      store::Open(parent);
      store::Clear(parent);
      store::SetField(parent, field, old);
      if (!store::Get(parent, *parent.primaryKey())) return;
      edit();
      result = call();
      store::Close(parent);
    });
    EXPECT_EQ(result, 0);
  }

  // Another program's write, on a connection of its own.
  static void Elsewhere(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open("LD.db", &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
};

TEST_P(KeptSums, StayExactThroughTheStoresOwnWrites) {
  ExpectExact("insert");
  Change(1, "Preis", *text::Decimal::FromText("0.03"));
  ExpectExact("price changed");
  Change(2, "Kategorie", std::string("Jazz"));
  Change(4, "Kategorie", std::string("rock"));
  Change(3, "Kategorie", std::string(""));
  ExpectExact("category changed, set and cleared");
  Change(2, "VerliehenAn", std::int64_t{7});
  Change(1, "VerliehenAn", std::int64_t{0});
  ExpectExact("lent and returned");
  Find(5);
  ASSERT_TRUE(store::Delete(D()));
  Find(6);
  ASSERT_TRUE(store::Delete(D()));
  ExpectExact("the only items of a category deleted");
  // A transaction rolled back leaves the sums as they were.
  ASSERT_TRUE(store::Logout(2, {&D()}));
  Add({9, "Rock", "5.55", 7});
  store::Rollback();
  ExpectExact("rolled back");
}

TEST_P(KeptSums, FollowTheIntegrityCascades) {
  const Collection& c = GetParam();
  OnForm(
      c.categories, "Kategorie", "Rock", [&] {
        c.snapshotCategory();
        store::SetField(c.categories, "Kategorie", "Pop");
      },
      [&] { return c.updateCategory(1); });
  ExpectExact("category renamed");
  OnForm(c.categories, "Kategorie", "Pop", [&] { c.snapshotCategory(); }, [&] { return c.deleteCategory(); });
  ExpectExact("category deleted");
  OnForm(db::Adressen, "AdressNr", std::int64_t{7}, [] { IntegritySnapshotAdressen(); },
         [] { return IntegrityDeleteAdressen(); });
  ExpectExact("borrower deleted");
}

TEST_P(KeptSums, FollowAnotherConnectionsWritesAndAreMadeAgainByTheKeyRebuild) {
  const std::string t = "\"" + D().table() + "\"";
  Elsewhere("UPDATE " + t + " SET Preis = 12.34, VerliehenAn = 0 WHERE Kategorie = 'Jazz'");
  Elsewhere("DELETE FROM " + t + " WHERE Kategorie = 'ROCK'");
  ExpectExact("changed and deleted elsewhere");

  // Sums spoilt behind the store's back are what the store answers until the rebuild.
  Elsewhere("UPDATE \"_sums_" + D().table() + "\" SET cents = cents + 1");
  EXPECT_NE(Total(nullptr, ""), Counted(nullptr, nullptr)) << "the total is the kept sum, not summed again";
  ASSERT_TRUE(store::Build(D())) << store::Error();
  ExpectExact("keys rebuilt");
}

TEST_P(KeptSums, AStoreMadeWithoutThemOrWithOthersHasThemMadeAtItsNextOpen) {
  integrity_test::CloseStore();
  Elsewhere("DROP TABLE \"_sums_" + D().table() + "\"; DROP TRIGGER \"_sums_" + D().table() + "_insert\"");
  ASSERT_TRUE(store::Open(D())) << store::Error();
  ExpectExact("made at the open");
  Add({9, "Rock", "5.55", 7});
  ExpectExact("kept after the open");

  // Sums kept another way than this program keeps them are made again.
  integrity_test::CloseStore();
  const std::string update = "\"_sums_" + D().table() + "_update\"";
  Elsewhere("DROP TRIGGER " + update + "; CREATE TRIGGER " + update + " AFTER UPDATE ON \"" + D().table() +
            "\" BEGIN SELECT 1; END");
  ASSERT_TRUE(store::Open(D())) << store::Error();
  Change(9, "Preis", *text::Decimal::FromText("1.11"));
  ExpectExact("a rewrite after the open");
}

INSTANTIATE_TEST_SUITE_P(EveryCollection, KeptSums, ::testing::ValuesIn(kCollections),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd
