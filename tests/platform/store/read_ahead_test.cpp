#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "tests/platform/store/example_declaration.h"

namespace lrd::store {
namespace {

using db::KON;
using db::Kontakte;

// What a read leaves behind: the buffer, the view's and the file's position, the bytes read.
struct Seen {
  int nr = 0;
  std::string name, ort, notes;
  int typ = 0, datum = 0;
  std::string viewPosition, filePosition;
  std::int64_t bytes = 0;
  int error = 0;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{" << s.nr << " " << s.viewPosition << " err " << s.error << "}";
}

struct Start {
  enum Kind { Beginning, AtPosition, FromBuffer } kind;
  int skip = 0;  // AtPosition: records read singly before the position is taken
};

class ReadAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Create(Kontakte));
    ASSERT_TRUE(Open(Kontakte));
    // Runs of names equal but for case, equal types and dates, empty places (left out
    // of the optional key) and memos of differing length.
    const char* names[] = {"Meier", "meier", "Abel", "MEIER", "Zorn", "abel", "Meier", "Zorn", "Kurz", "meier", "Abel", "Meier"};
    for (int i = 1; i <= 12; ++i) {
      Clear(Kontakte);
      KON.Nr = i;
      KON.Name = names[i - 1];
      KON.Ort = i % 4 == 0 ? "" : (i % 3 ? "Bonn" : "Köln");
      KON.Typ = static_cast<std::uint8_t>(i % 3);
      KON.Datum = 100 + i % 5;
      KON.Notizen = std::string(static_cast<std::size_t>(i), 'n');
      ASSERT_TRUE(Add(Kontakte)) << Error();
    }
  }
  void TearDown() override { Close(Kontakte); }

  static Seen Snapshot(const View& v, bool ok) {
    if (!ok) return {.error = ErrorCode()};
    return {KON.Nr, std::string(KON.Name.view()), std::string(KON.Ort.view()), KON.Notizen, KON.Typ, KON.Datum,
            v.Position(), Position(Kontakte), BytesRead(Kontakte), 0};
  }

  // Runs the moves ('N' next, 'P' previous) on a fresh view, reading `ahead` records
  // ahead for the whole run (0: single reads), of the fields given (none: all of them).
  std::vector<Seen> Run(const char* key, const char* filter, Start start, const std::string& moves, int ahead,
                        const std::vector<std::size_t>& fields = {}) {
    View v(Kontakte);
    v.SetOrder(key ? Kontakte.key(key) : nullptr);
    v.SetFields(fields);
    EXPECT_TRUE(v.SetFilter(filter));
    EXPECT_TRUE(v.Open()) << Error();
    if (start.kind == Start::AtPosition) {
      for (int i = 0; i < start.skip; ++i) v.Next();
      const std::string at = v.Position();
      v.Reset();
      if (!at.empty()) {
        EXPECT_TRUE(v.ResetTo(at));
      }
    } else if (start.kind == Start::FromBuffer) {
      Clear(Kontakte);
      KON.Nr = 5;
      KON.Name = "meier";
      KON.Ort = "Bonn";
      KON.Typ = 1;
      KON.Datum = 102;
      v.ResetFromBuffer();
    }
    std::optional<ReadAhead> scope;
    if (ahead) scope.emplace(v, ahead);
    std::vector<Seen> seen;
    for (char m : moves) {
      const bool ok = m == 'N' ? v.Next() : v.Previous();
      seen.push_back(Snapshot(v, ok));
    }
    return seen;
  }
};

TEST_F(ReadAheadTest, ReadsAheadAsSingleReadsRead) {
  const char* keys[] = {nullptr, "KEYNR", "KEYNAME", "KEYORT", "KEYTYPDATUM"};
  const char* filters[] = {"", "KON:Typ <> 2", "UPPER(KON:Name) = 'MEIER'"};
  const Start starts[] = {{Start::Beginning}, {Start::AtPosition, 4}, {Start::FromBuffer}};
  const std::string moves[] = {"NNNNNNNNNNNNNN", "PPPPPPPPPPPPPP", "NNNPPNNNNNNNNNNN", "NPNPPPNNN"};
  for (const char* key : keys)
    for (const char* filter : filters)
      for (const Start& start : starts)
        for (const std::string& m : moves) {
          const std::vector<Seen> single = Run(key, filter, start, m, 0);
          for (int ahead : {2, 3, 40})
            EXPECT_EQ(Run(key, filter, start, m, ahead), single)
                << (key ? key : "record order") << " / " << filter << " / start " << start.kind << " / " << m
                << " / ahead " << ahead;
        }
}

// A view of some fields reads the records a full view reads, in the same order and at the
// same positions; the fields it does not read keep what the buffer held, and no record
// becomes current.
TEST_F(ReadAheadTest, AViewOfSomeFieldsReadsTheRecordsAFullViewReads) {
  const std::vector<std::size_t> some = {static_cast<std::size_t>(Kontakte.fieldIndex("Notizen")),
                                         static_cast<std::size_t>(Kontakte.fieldIndex("Nr")),
                                         static_cast<std::size_t>(Kontakte.fieldIndex("Name"))};
  const char* keys[] = {nullptr, "KEYNAME", "KEYORT", "KEYTYPDATUM"};
  const char* filters[] = {"", "KON:Typ <> 2"};
  const Start starts[] = {{Start::Beginning}, {Start::AtPosition, 4}};
  for (const char* key : keys)
    for (const char* filter : filters)
      for (const Start& start : starts)
        for (int ahead : {0, 3}) {
          const std::vector<Seen> full = Run(key, filter, start, "NNNNPPNNNNNNNNN", ahead);
          KON.Ort = "unread";
          KON.Typ = 9;
          KON.Datum = 999;
          const std::vector<Seen> part = Run(key, filter, start, "NNNNPPNNNNNNNNN", ahead, some);
          ASSERT_EQ(part.size(), full.size());
          for (std::size_t i = 0; i < full.size(); ++i) {
            const std::string where = std::string(key ? key : "record order") + " / " + filter + " / read " +
                                      std::to_string(i) + " / ahead " + std::to_string(ahead);
            EXPECT_EQ(part[i].error, full[i].error) << where;
            if (full[i].error) continue;
            EXPECT_EQ(part[i].nr, full[i].nr) << where;
            EXPECT_EQ(part[i].name, full[i].name) << where;
            EXPECT_EQ(part[i].notes, full[i].notes) << where;
            EXPECT_EQ(part[i].viewPosition, full[i].viewPosition) << where;
            EXPECT_EQ(part[i].ort, "unread") << where;
            EXPECT_EQ(part[i].typ, 9) << where;
            EXPECT_EQ(part[i].datum, 999) << where;
            EXPECT_EQ(part[i].filePosition, "") << where;
          }
        }
}

// A record read in part must never be what a rewrite or delete acts on: neither the
// record read, nor the one current before, is changed until a full read makes one current.
TEST_F(ReadAheadTest, ARewriteOrDeleteAfterAReadOfSomeFieldsChangesNothing) {
  KON.Nr = 2;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));  // a record current before the view's read
  View v(Kontakte);
  v.SetOrder(Kontakte.key("KEYNR"));
  v.SetFields({static_cast<std::size_t>(Kontakte.fieldIndex("Nr")), static_cast<std::size_t>(Kontakte.fieldIndex("Name"))});
  ASSERT_TRUE(v.Open());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(v.Next());
  ASSERT_EQ(KON.Nr, 5);
  const RecordIdentity fifth = v.Identity();
  KON.Name = "Geändert";
  EXPECT_FALSE(Put(Kontakte));
  EXPECT_EQ(ErrorCode(), kEndOfFile);
  EXPECT_FALSE(Delete(Kontakte));
  EXPECT_EQ(ErrorCode(), kEndOfFile);
  for (int nr : {2, 5}) {
    Clear(Kontakte);
    KON.Nr = nr;
    ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
    EXPECT_EQ(std::string(KON.Name.view()), nr == 2 ? "meier" : "Zorn");
    EXPECT_EQ(KON.Notizen, std::string(static_cast<std::size_t>(nr), 'n'));
    EXPECT_EQ(KON.Typ, nr % 3);
  }
  // Read whole by its identity, the record is current again, and a rewrite changes only
  // the field edited.
  Clear(Kontakte);
  ASSERT_TRUE(Reget(Kontakte, fifth));
  KON.Name = "Geändert";
  ASSERT_TRUE(Put(Kontakte)) << Error();
  Clear(Kontakte);
  KON.Nr = 5;
  ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
  EXPECT_EQ(std::string(KON.Name.view()), "Geändert");
  EXPECT_EQ(KON.Notizen, "nnnnn");
  EXPECT_EQ(std::string(KON.Ort.view()), "Bonn");
  EXPECT_EQ(KON.Datum, 100);
}

// Another connection deletes and adds records between two page reads; the second page
// sees its changes, though the first read further ahead than it took.
TEST_F(ReadAheadTest, PagesSeeOtherConnectionsChanges) {
  View v(Kontakte);
  v.SetOrder(Kontakte.key("KEYNR"));
  ASSERT_TRUE(v.Open());
  {
    ReadAhead page(v, 6);
    ASSERT_TRUE(v.Next());
    ASSERT_TRUE(v.Next());
    EXPECT_EQ(KON.Nr, 2);
  }
  std::thread other([] {
    ASSERT_TRUE(Open(Kontakte));
    for (int nr : {3, 4}) {
      KON.Nr = nr;
      ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
      ASSERT_TRUE(Delete(Kontakte));
    }
    Clear(Kontakte);
    KON.Nr = 3;
    KON.Name = "Neu";
    ASSERT_TRUE(Add(Kontakte));
    Close(Kontakte);
  });
  other.join();
  {
    ReadAhead page(v, 3);
    ASSERT_TRUE(v.Next());
    EXPECT_EQ(KON.Nr, 3);
    EXPECT_EQ(std::string(KON.Name.view()), "Neu");
    ASSERT_TRUE(v.Next());
    EXPECT_EQ(KON.Nr, 5);
    ASSERT_TRUE(v.Previous());
    EXPECT_EQ(KON.Nr, 3);
  }
  ASSERT_TRUE(v.Previous());
  EXPECT_EQ(KON.Nr, 2);
}

// A position that names a gone record by its rowid alone (its key values did not fit)
// fails with 35 and leaves reading where it was, for a view and for the file alike.
TEST_F(ReadAheadTest, AGonePositionWithoutKeyValuesLeavesTheAnchor) {
  View v(Kontakte);
  v.SetOrder(Kontakte.key("KEYNAME"));
  ASSERT_TRUE(v.Open());
  ASSERT_TRUE(v.Next());
  const int first = KON.Nr;
  ASSERT_TRUE(v.Next());
  EXPECT_FALSE(v.ResetTo("999"));
  EXPECT_EQ(ErrorCode(), 35);
  ReadAhead page(v, 3);
  ASSERT_TRUE(v.Previous());
  EXPECT_EQ(KON.Nr, first);
  EXPECT_FALSE(v.Previous());
  ASSERT_TRUE(SetOrder(Kontakte, *Kontakte.key("KEYTYPDATUM")));
  ASSERT_TRUE(Next(Kontakte));
  const int firstInFile = KON.Nr;
  ASSERT_TRUE(Next(Kontakte));
  EXPECT_FALSE(ResetTo(Kontakte, "999"));
  EXPECT_EQ(ErrorCode(), 35);
  ASSERT_TRUE(Previous(Kontakte));
  EXPECT_EQ(KON.Nr, firstInFile);
}

// Beside a position reading goes on with the records next to it, whether the record
// itself is still there or was deleted meanwhile (one-way and mixed-direction keys).
TEST_F(ReadAheadTest, ReadingBesideAPositionSkipsItsRecordEvenWhenItIsGone) {
  for (const char* key : {"KEYNAME", "KEYTYPDATUM"}) {
    View v(Kontakte);
    v.SetOrder(Kontakte.key(key));
    ASSERT_TRUE(v.Open());
    std::vector<std::pair<int, std::string>> order;
    while (v.Next()) order.emplace_back(KON.Nr, v.Position());
    ASSERT_GE(order.size(), 5u);  // the first key's round deletes some
    for (bool gone : {false, true})
      for (std::size_t i = 1; i + 1 < order.size(); i += 3) {
        if (gone) {
          KON.Nr = order[i].first;
          ASSERT_TRUE(Get(Kontakte, *Kontakte.key("KEYNR")));
          ASSERT_TRUE(Delete(Kontakte));
        }
        ASSERT_TRUE(v.ResetAfter(order[i].second)) << key;
        ReadAhead page(v, 2);
        ASSERT_TRUE(v.Next());
        EXPECT_EQ(KON.Nr, order[i + 1].first) << key << " after " << i << (gone ? " (gone)" : "");
        ASSERT_TRUE(v.ResetAfter(order[i].second));
        ASSERT_TRUE(v.Previous());
        EXPECT_EQ(KON.Nr, order[i - 1].first) << key << " before " << i << (gone ? " (gone)" : "");
      }
  }
}

}  // namespace
}  // namespace lrd::store
