/*
 * Checks the table declarations against the store that is built from them: record sizes, round
 * trips of near-limit values, tables shared by several declarations, key behaviour and name
 * lookup. The parameterized tests run once for each entry of db::AllFiles(), with StoredBytes and
 * Sample choosing by field type. Records pass through global buffers such as TER and ADR, which a
 * test fills before Add and reads after Next or Get. OpenOrCreate has to come before any record
 * access, and CloseAll puts the files back to closed for the next test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "core/store/files.h"
#include "platform/store/error.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"

namespace lrd {
namespace {

using store::Declaration;
using store::FieldType;

// Opens a file, creating its table when missing, as a first open does.
void OpenOrCreate(const Declaration& d) {
  // Error 2 is the one failure accepted here, as it stands for a missing table; any other code is
  // a real fault. A failed ASSERT leaves only this helper, so the calling test runs on.
  if (store::Open(d)) return;
  ASSERT_EQ(store::ErrorCode(), 2) << d.label() << ": " << store::Error();
  ASSERT_TRUE(store::Create(d)) << d.label() << ": " << store::Error();
  ASSERT_TRUE(store::Open(d)) << d.label() << ": " << store::Error();
}

void CloseAll() {
  for (const auto* d : db::AllFiles())
    if (store::IsOpen(*d)) store::Close(*d);
}

int StoredBytes(const store::FieldDef& f) {
  switch (f.type) {
    case FieldType::Long:
    case FieldType::ULong: return 4;
    case FieldType::Short:
    case FieldType::UShort: return 2;
    case FieldType::Byte: return 1;
    case FieldType::Real: return 8;
    case FieldType::String: return f.size;
    // Two digits share a byte, rounded up: a size of 7 takes (7 + 1) / 2 = 4 bytes.
    case FieldType::Decimal: return (f.size + 1) / 2;
    case FieldType::Memo:
    // Memos and blobs do not count towards the record's bytes.
    case FieldType::Blob: return 0;
  }
  return 0;
}

// A text of exactly n characters with characters outside ASCII.
std::string FullText(int n, int seed) {
  std::string s;
  // Every third character is the umlaut, so FullText(4, 0) gives "ÄbcÄ". The text has n characters
  // but more than n bytes in UTF-8, which shows whether a field's size is counted in characters.
  for (int i = 0; i < n; ++i) s += (i % 3 == 0) ? "Ä" : std::string(1, static_cast<char>('a' + (seed + i) % 26));
  return s;
}

// A value that fills the field to its limits.
text::Value Sample(const store::FieldDef& f, int i) {
  // The field's index i makes neighbouring fields of one type differ, so a value that lands in the
  // wrong field is noticed. All whole numbers travel as 64-bit values, because 4000000000 does not
  // fit a signed 32-bit one.
  switch (f.type) {
    case FieldType::Long: return std::int64_t{-2000000000 + i};
    case FieldType::ULong: return std::int64_t{4000000000LL + i};
    case FieldType::Short: return std::int64_t{-32000 + i};
    case FieldType::UShort: return std::int64_t{65000 + i};
    // The remainder keeps the value between 200 and 249, within a byte for any i.
    case FieldType::Byte: return std::int64_t{200 + i % 50};
    case FieldType::Real: return 1234.5 + i;
    case FieldType::String:
    case FieldType::Memo: return FullText(f.size, i);
    case FieldType::Decimal: {
      // With size 7 and 2 places this builds "-99999.88": all digits in use, and a minus sign on
      // top.
      std::string digits(static_cast<std::size_t>(f.size - f.places), '9');
      return text::ToDecimal("-" + digits + "." + std::string(static_cast<std::size_t>(f.places), '8'));
    }
    // The length is given because the first byte is zero and would otherwise end the text at once.
    case FieldType::Blob: return std::string("\x00\xff\x01 intro", 9);
  }
  return {};
}

class DeclarationTest : public ::testing::TestWithParam<const Declaration*> {
 protected:
  void TearDown() override { CloseAll(); }
};

TEST_P(DeclarationTest, FieldsFillTheRecord) {
  const Declaration& d = *GetParam();
  int bytes = 0;
  // A wrong type or size in a declaration shows up as a difference between this sum and the
  // declared record length.
  for (const auto& f : d.fields()) bytes += StoredBytes(f);
  EXPECT_EQ(bytes, d.recordBytes()) << d.label();
}

TEST_P(DeclarationTest, RecordRoundTripsThroughTheStore) {
  const Declaration& d = *GetParam();
  OpenOrCreate(d);
  store::Clear(d);
  const std::string first = d.fields().front().name;
  // Kept for the second thread below, whose untouched buffer must show this same text.
  const std::string cleared = text::ToText(store::GetField(d, first));
  const auto& fields = d.fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    ASSERT_TRUE(store::SetField(d, fields[i].name, Sample(fields[i], static_cast<int>(i))))
        << d.label() << ":" << fields[i].name;
  ASSERT_TRUE(store::Add(d)) << store::Error();
  // Emptying the buffer makes sure that the comparison below sees values read from the table and
  // not those left over from SetField.
  store::Clear(d);
  ASSERT_TRUE(store::SetRecordOrder(d));
  ASSERT_TRUE(store::Next(d)) << store::Error();
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(text::ToText(store::GetField(d, fields[i].name)), text::ToText(Sample(fields[i], static_cast<int>(i))))
        << d.label() << ":" << fields[i].name;

  // Another thread's first open starts with a cleared buffer and reads the same record.
  std::string other, fresh;
  // The buffer and the open state belong to a thread, so this one opens and closes the file for
  // itself. The join makes both strings complete before they are compared.
  std::thread([&] {
    if (!store::Open(d)) return;
    fresh = text::ToText(store::GetField(d, first));
    if (store::SetRecordOrder(d) && store::Next(d)) other = text::ToText(store::GetField(d, first));
    store::Close(d);
  }).join();
  EXPECT_EQ(fresh, cleared) << d.label();
  EXPECT_EQ(other, text::ToText(store::GetField(d, first))) << d.label();
}

// The prefix becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllFiles, DeclarationTest, ::testing::ValuesIn(db::AllFiles()),
                         [](const auto& info) { return info.param->prefix(); });

TEST(StoreLayout, TwentyFourTablesInOneStore) {
  std::set<std::string> tables;
  for (const auto* d : db::AllFiles()) {
    EXPECT_EQ(d->storePath(), "LD.db") << d->label();
    tables.insert(d->table());
  }
  // There are three more declarations than tables, because some tables are declared more than
  // once; the set counts each table name once.
  EXPECT_EQ(db::AllFiles().size(), 27u);
  EXPECT_EQ(tables.size(), 24u);
  EXPECT_EQ(db::Labels.name(), "LD\\!LABELS");
  EXPECT_EQ(db::AdressBuffer.name(), "LD\\!ADRBUFF");
}

TEST(StoreLayout, EveryTableIsCreatedOnceAndSharedDeclarationsAgree) {
  // For a table that an earlier declaration has already made, Open succeeds and Create is not
  // called.
  for (const auto* d : db::AllFiles()) OpenOrCreate(*d);
  CloseAll();
  // A table made through one declaration opens through every other of the same table.
  for (const auto* d : db::AllFiles()) EXPECT_TRUE(store::Open(*d)) << d->label() << ": " << store::Error();
  CloseAll();
}

class SharedTableTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseAll(); }
};

TEST_F(SharedTableTest, AppointmentsEventsAndTasksShareRowsAndNumbers) {
  OpenOrCreate(db::Termine);
  OpenOrCreate(db::Aufgaben);
  store::Clear(db::Termine);
  TER.TerminNr = 1;
  TER.Status = 1;
  TER.Betreff = "Zahnarzt";
  ASSERT_TRUE(store::Add(db::Termine));
  store::Clear(db::Aufgaben);
  AUF.TerminNr = 1;
  AUF.Status = 2;
  // The number 1 is already taken by the row added through Termine. The different Status does not
  // help, since the unique key covers both declarations; 40 is the duplicate key error.
  EXPECT_FALSE(store::Add(db::Aufgaben));
  EXPECT_EQ(store::ErrorCode(), 40);
  AUF.TerminNr = 1;
  // Get looks the row up by the number in the buffer and fills the other AUF fields, so the
  // subject written through TER appears here.
  ASSERT_TRUE(store::Get(db::Aufgaben, *db::Aufgaben.key("AUF:KEYTERMINNR")));
  EXPECT_EQ(AUF.Betreff, "Zahnarzt");
  EXPECT_EQ(store::GetField(db::Aufgaben, "AUF:Datum"), store::GetField(db::Termine, "TER:DATUM"));
}

TEST_F(SharedTableTest, OptionalKeysLeaveOutBlankRecords) {
  OpenOrCreate(db::Adressen);
  for (auto [nr, plz] : {std::pair{1, ""}, std::pair{2, "12345"}}) {
    store::Clear(db::Adressen);
    ADR.AdressNr = nr;
    ADR.PLZ = plz;
    ASSERT_TRUE(store::Add(db::Adressen));
  }
  // Walks the file in the order of one key until Next fails, so n is the number of records that
  // this key contains.
  auto count = [](const char* key) {
    int n = 0;
    store::SetOrder(db::Adressen, *db::Adressen.key(key));
    while (store::Next(db::Adressen)) ++n;
    return n;
  };
  EXPECT_EQ(count("ADR:KEYPLZ"), 1);
  EXPECT_EQ(count("ADR:KEYNAME"), 2);  // not optional: blank surnames too
}

TEST_F(SharedTableTest, CategoriesDifferingInCaseAreDuplicates) {
  OpenOrCreate(db::AdressKategorie);
  ADR1.Kategorie = "Freunde";
  ASSERT_TRUE(store::Add(db::AdressKategorie));
  ADR1.Kategorie = "FREUNDE";
  EXPECT_FALSE(store::Add(db::AdressKategorie));
  EXPECT_EQ(store::ErrorCode(), 40);
}

TEST_F(SharedTableTest, LendingDateKeyIsDescending) {
  OpenOrCreate(db::Titel);
  for (int nr : {1, 2, 3}) {
    store::Clear(db::Titel);
    MTIT.AlbumNr = nr;
    // Albums 1, 2 and 3 get the dates 1000, 3000 and 3000. The descending key puts 2 and 3 first,
    // and these two equal dates stay in the order they were added.
    MTIT.VerliehenAm = 1000 * (nr == 2 ? 3 : nr);
    ASSERT_TRUE(store::Add(db::Titel));
  }
  std::vector<int> order;
  store::SetOrder(db::Titel, *db::Titel.key("MTIT:KEYVERLIEHENAM"));
  while (store::Next(db::Titel)) order.push_back(MTIT.AlbumNr);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
}

TEST(FieldNames, StoredSpellingsAreFoundInAnyCase) {
  // A null result means that the name was not found. The names with umlauts need case folding
  // beyond ASCII, and the colon at the end of "FAM1:MasernAm:" is part of that name.
  EXPECT_NE(db::FamilienMitglieder.field("FAM1:SYSID"), nullptr);
  EXPECT_NE(db::FamilienMitglieder.field("FAM1:MasernAm:"), nullptr);
  EXPECT_NE(db::FamilienMitglieder.field("FAM1:ArztKeuchusten"), nullptr);
  EXPECT_NE(db::Termine.field("TER:MitWem"), nullptr);
  EXPECT_NE(db::Ereignisse.field("ERE:DatumBis"), nullptr);
  EXPECT_NE(db::Titel.field("MTIT:Veröffentlichung"), nullptr);
  EXPECT_NE(db::Labels.field("LAB:SEITENHÖHEMM"), nullptr);
  EXPECT_NE(db::VerleihAdressen.field("VER1:KATEGORIE"), nullptr);
  EXPECT_NE(db::Video.key("VID:KEYVERÖFFENTLICHUNG"), nullptr);
}

}  // namespace
}  // namespace lrd
