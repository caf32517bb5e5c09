// Reading one record from a position, locating by key and re-reading by position must
// cost the same on 1,000 and 1,000,000 records, and stay near a hand-written query. A
// step of one record deep inside a run of equal keys (every record has the same town and
// type) must cost the same whether the run is 1,000 or 1,000,000 records long.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/goals/goals.h"
#include "bench/platform/store/raw_twin.h"
#include "bench/platform/store/view_page.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "platform/text/collation.h"
#include "tests/platform/store/example_declaration.h"

namespace {

using lrd::db::KON;
using lrd::db::Kontakte;
namespace store = lrd::store;

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s %s\n", what, store::ErrorCode(), store::Error().c_str(), store::FileError().c_str());
  std::abort();
}

// One store per size, generated once per run in a temporary folder (one transaction).
struct Store {
  std::filesystem::path dir;
  sqlite3* raw = nullptr;
  std::string middle;  // position of the middle record in name order
  // The connection is closed before its folder is deleted. The error_code overload keeps a failed
  // removal from throwing out of the destructor.
  ~Store() {
    sqlite3_close(raw);
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

Store& StoreOf(int rows) {
  static std::map<int, Store> stores;
  static int current = 0;  // the size the thread's instance of Kontakte is open on
  auto [it, fresh] = stores.try_emplace(rows);
  Store& s = it->second;
  if (current != rows && store::IsOpen(Kontakte)) store::Close(Kontakte);
  if (fresh) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    s.dir = tmpl;
    std::filesystem::current_path(s.dir);
    if (!store::Create(Kontakte)) Die("create");
    if (!store::Open(Kontakte)) Die("open");
    if (!store::Logout(60, {&Kontakte})) Die("logout");
    for (int i = 1; i <= rows; ++i) {
      store::Clear(Kontakte);
      KON.Nr = i;
      KON.Name = "Name " + std::to_string((i * 7919LL) % rows);
      KON.Ort = "Ort";
      KON.Typ = 1;
      if (!store::Add(Kontakte)) Die("add");
    }
    if (!store::Commit()) Die("commit");
    KON.Name = "Name " + std::to_string(rows / 2);
    store::SetOrderFrom(Kontakte, *Kontakte.key("KEYNAME"));
    store::Next(Kontakte);
    s.middle = store::Position(Kontakte);
    if (!(s.raw = lrd::bench::OpenRawTwin("LD.db"))) Die("raw open");
  } else if (current != rows) {
    std::filesystem::current_path(s.dir);
    if (!store::Open(Kontakte)) Die("reopen");
  }
  current = rows;
  return s;
}

// A new size must share no factor with 7919, or names and looked-up numbers would repeat before
// covering all records.
const int kSizes[] = {1000, 1000000};

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : kSizes) b->Arg(n);
}

void BM_StoreNextFromPosition(benchmark::State& state) {
  Store& s = StoreOf(static_cast<int>(state.range(0)));
  store::SetOrder(Kontakte, *Kontakte.key("KEYNAME"));
  for (auto _ : state) {
    // Going back in each pass keeps the read at the same spot; without it Next would walk on and
    // run out of the 1,000 records.
    store::ResetTo(Kontakte, s.middle);
    if (!store::Next(Kontakte)) state.SkipWithError("next failed");
  }
}
BENCHMARK(BM_StoreNextFromPosition)->Apply(Sizes);

void BM_StorePreviousFromPosition(benchmark::State& state) {
  Store& s = StoreOf(static_cast<int>(state.range(0)));
  store::SetOrder(Kontakte, *Kontakte.key("KEYNAME"));
  for (auto _ : state) {
    store::ResetTo(Kontakte, s.middle);
    if (!store::Previous(Kontakte)) state.SkipWithError("previous failed");
  }
}
BENCHMARK(BM_StorePreviousFromPosition)->Apply(Sizes);

// A page of a list: 20 records from a position through a view, read ahead in one query.
constexpr int kPage = 20;

void BM_StoreViewPageFromPosition(benchmark::State& state) {
  Store& s = StoreOf(static_cast<int>(state.range(0)));
  lrd::bench::TimePagesFromPosition(state, Kontakte, "KEYNAME", s.middle, kPage);
}
BENCHMARK(BM_StoreViewPageFromPosition)->Apply(Sizes);

// Every record has the same town and type: a one-record read at the middle record, in
// the order it walks (its position taken in that order), must seek, not scan the run
// before it. Town runs one way; type with its descending date runs both ways.
void StepThroughEqualKeys(benchmark::State& state, const char* key, bool forward) {
  const int rows = static_cast<int>(state.range(0));
  StoreOf(rows);
  KON.Nr = rows / 2;
  if (!store::Get(Kontakte, *Kontakte.key("KEYNR"))) Die("get");
  const store::KeyDef& order = *Kontakte.key(key);
  const std::string middle = store::PositionIn(Kontakte, order);
  store::SetOrder(Kontakte, order);
  for (auto _ : state) {
    // At a position the read in either direction seeks that record in the run.
    store::ResetTo(Kontakte, middle);
    if (!(forward ? store::Next(Kontakte) : store::Previous(Kontakte))) state.SkipWithError("step failed");
  }
  if (KON.Nr != rows / 2) state.SkipWithError("not the middle record");
}

void BM_StoreNextThroughEqualKeys(benchmark::State& state) { StepThroughEqualKeys(state, "KEYORT", true); }
void BM_StorePreviousThroughEqualKeys(benchmark::State& state) { StepThroughEqualKeys(state, "KEYORT", false); }
void BM_StoreNextThroughEqualKeysDescending(benchmark::State& state) {
  StepThroughEqualKeys(state, "KEYTYPDATUM", true);
}
BENCHMARK(BM_StoreNextThroughEqualKeys)->Apply(Sizes);
BENCHMARK(BM_StorePreviousThroughEqualKeys)->Apply(Sizes);
BENCHMARK(BM_StoreNextThroughEqualKeysDescending)->Apply(Sizes);

const lrd::bench::Goals goals({
    lrd::bench::Ratio("one step deep in a run of equal keys, 1M vs 1k", "BM_StoreNextThroughEqualKeys/1000000",
                      "BM_StoreNextThroughEqualKeys/1000", 1.2),
    lrd::bench::Ratio("one step back deep in a run of equal keys, 1M vs 1k",
                      "BM_StorePreviousThroughEqualKeys/1000000", "BM_StorePreviousThroughEqualKeys/1000", 1.2),
    lrd::bench::Ratio("one step deep in a run of equal keys with a descending part, 1M vs 1k",
                      "BM_StoreNextThroughEqualKeysDescending/1000000", "BM_StoreNextThroughEqualKeysDescending/1000",
                      1.2),
});

void BM_StoreGetByKey(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  StoreOf(rows);
  int i = 0;
  for (auto _ : state) {
    // The 1 + keeps Nr within 1 to rows: with 1,000 rows the passes ask for 1, 920, 839 and so on.
    // The LL makes the product 64-bit; as int it would overflow once i passes about 271,000.
    KON.Nr = static_cast<std::int32_t>(1 + (i++ * 7919LL) % rows);
    if (!store::Get(Kontakte, *Kontakte.key("KEYNR"))) state.SkipWithError("get failed");
  }
}
BENCHMARK(BM_StoreGetByKey)->Apply(Sizes);

void BM_StoreReget(benchmark::State& state) {
  Store& s = StoreOf(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (!store::Reget(Kontakte, s.middle)) state.SkipWithError("reget failed");
}
BENCHMARK(BM_StoreReget)->Apply(Sizes);

// The same reads written by hand: one prepared statement, values into the record.
void ReadRow(sqlite3_stmt* st) {
  // The indexes follow kColumns, where _id is 0 and _version is 1, so Nr starts at 2. Reordering
  // kColumns means renumbering these.
  KON.Nr = sqlite3_column_int(st, 2);
  KON.Name = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
  KON.Ort = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
  KON.Datum = sqlite3_column_int(st, 5);
  KON.Typ = static_cast<std::uint8_t>(sqlite3_column_int(st, 6));
  KON.Betrag.Assign(lrd::text::Decimal::FromDouble(sqlite3_column_double(st, 7), 2));
  KON.Notizen = reinterpret_cast<const char*>(sqlite3_column_text(st, 8));
}

void RawLoop(benchmark::State& state, const char* sql, int (*bind)(sqlite3_stmt*, int rows, int i)) {
  int rows = static_cast<int>(state.range(0));
  Store& s = StoreOf(rows);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(s.raw, sql, -1, &st, nullptr);
  int i = 0;
  for (auto _ : state) {
    bind(st, rows, i++);
    if (sqlite3_step(st) != SQLITE_ROW) {
      state.SkipWithError("no row");  // said, not read: a missing row has no columns
      break;
    }
    ReadRow(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

constexpr const char* kColumns = "_id, _version, Nr, Name, Ort, Datum, Typ, Betrag, Notizen";

void BM_RawNextFromPosition(benchmark::State& state) {
  static const std::string sql = std::string("SELECT ") + kColumns +
                                 " FROM KONTAKTE WHERE (_nc_Name, _id) > (?1, ?2) ORDER BY _nc_Name, _id LIMIT 1";
  RawLoop(state, sql.c_str(), [](sqlite3_stmt* st, int rows, int) {
    const std::string key = lrd::text::NoCaseSortKey("Name " + std::to_string(rows / 2));
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_bind_int64(st, 2, 0);
  });
}
BENCHMARK(BM_RawNextFromPosition)->Apply(Sizes);

void BM_RawPageFromPosition(benchmark::State& state) {
  static const std::string sql = std::string("SELECT ") + kColumns +
                                 " FROM KONTAKTE WHERE (_nc_Name, _id) >= (?1, ?2) ORDER BY _nc_Name, _id LIMIT ?3";
  Store& s = StoreOf(static_cast<int>(state.range(0)));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(s.raw, sql.c_str(), -1, &st, nullptr);
  const std::string key = lrd::text::NoCaseSortKey("Name " + std::to_string(state.range(0) / 2));
  for (auto _ : state) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, 0);
    sqlite3_bind_int(st, 3, kPage);
    int n = 0;
    for (; sqlite3_step(st) == SQLITE_ROW; ++n) ReadRow(st);
    if (n != kPage) state.SkipWithError("short page");
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}
BENCHMARK(BM_RawPageFromPosition)->Apply(Sizes);

void BM_RawGetByKey(benchmark::State& state) {
  static const std::string sql = std::string("SELECT ") + kColumns + " FROM KONTAKTE WHERE Nr = ? AND Nr <> 0 LIMIT 1";
  RawLoop(state, sql.c_str(),
          [](sqlite3_stmt* st, int rows, int i) { return sqlite3_bind_int64(st, 1, 1 + (i * 7919LL) % rows); });
}
BENCHMARK(BM_RawGetByKey)->Apply(Sizes);

void BM_RawReget(benchmark::State& state) {
  static const std::string sql = std::string("SELECT ") + kColumns + " FROM KONTAKTE WHERE _id = ?";
  RawLoop(state, sql.c_str(), [](sqlite3_stmt* st, int rows, int) { return sqlite3_bind_int(st, 1, rows / 2); });
}
BENCHMARK(BM_RawReget)->Apply(Sizes);

}  // namespace
