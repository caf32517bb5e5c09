// The German key order against the code-point order it replaced: the same list reads
// over the same 100,000 names, once with the keys as the store writes them (sort keys)
// and once with the upper-cased texts the earlier order stored. The German order may
// cost no more than 1.2 times the earlier one: a page read on from a position through
// the list's view, and a typed locate with its page (by hand, with the key each order
// makes of the typed text).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/goals/goals.h"
#include "bench/platform/store/view_page.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "platform/text/collation.h"
#include "platform/text/text.h"
#include "tests/platform/store/example_declaration.h"

namespace {

using lrd::db::KON;
using lrd::db::Kontakte;
namespace store = lrd::store;
namespace text = lrd::text;

constexpr int kRows = 100000;
constexpr int kPage = 20;

const char* const kSurnames[] = {
    "Müller",  "Schmidt", "Schneider", "Fischer", "Weber",   "Meyer",   "Wagner",  "Becker",   "Schulz",  "Hoffmann",
    "Schäfer", "Koch",    "Bauer",     "Richter", "Klein",   "Wolf",    "Schröder", "Neumann", "Schwarz", "Zimmermann",
    "Braun",   "Krüger",  "Hartmann",  "Lange",   "Werner",  "Krause",  "Lehmann", "Köhler",   "König",   "Walter",
    "Huber",   "Kaiser",  "Fuchs",     "Peters",  "Möller",  "Weiß",    "Jung",    "Hahn",     "Vogel",   "Keller",
    "Günther", "Berger",  "Roth",      "Böhm",    "Krämer",  "Jäger",   "Otto",    "Özdemir",  "Groß",    "Übel",
};

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s %s\n", what, store::ErrorCode(), store::Error().c_str(), store::FileError().c_str());
  std::abort();
}

enum class Keys { German, CodePoint };

// One store per key form in a temporary folder of its own, made at first use.
struct Store {
  std::filesystem::path dir;
  std::string middle;  // position of the middle record in name order
  ~Store() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

// The keys as the code-point order stored them: upper-cased, trailing blanks cut.
void StoreCodePointKeys() {
  sqlite3* db = nullptr;
  sqlite3_open("LD.db", &db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_prepare_v2(db, "SELECT _id, Name FROM KONTAKTE", -1, &read, nullptr);
  sqlite3_prepare_v2(db, "UPDATE KONTAKTE SET _nc_Name = ? WHERE _id = ?", -1, &write, nullptr);
  while (sqlite3_step(read) == SQLITE_ROW) {
    const std::string upper = text::Upper(text::TrimRight(reinterpret_cast<const char*>(sqlite3_column_text(read, 1))));
    sqlite3_bind_text(write, 1, upper.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(write, 2, sqlite3_column_int64(read, 0));
    sqlite3_step(write);
    sqlite3_reset(write);
  }
  sqlite3_finalize(read);
  sqlite3_finalize(write);
  if (sqlite3_exec(db, "COMMIT; REINDEX KONTAKTE;", nullptr, nullptr, nullptr) != SQLITE_OK) Die("code-point keys");
  sqlite3_close(db);
}

Store& StoreOf(Keys keys) {
  static std::map<Keys, Store> stores;
  static Keys current{};
  static bool open = false;
  auto [it, fresh] = stores.try_emplace(keys);
  Store& s = it->second;
  if (open && current == keys) return s;
  if (store::IsOpen(Kontakte)) store::Close(Kontakte);
  if (fresh) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    s.dir = tmpl;
    std::filesystem::current_path(s.dir);
    if (!store::Create(Kontakte) || !store::Open(Kontakte) || !store::Logout(60, {&Kontakte})) Die("create");
    for (int i = 1; i <= kRows; ++i) {
      store::Clear(Kontakte);
      KON.Nr = i;
      const int n = static_cast<int>(std::size(kSurnames));
      KON.Name = std::string(kSurnames[(i * 7919LL) % n]) + " " + std::to_string(i % 2003);
      if (!store::Add(Kontakte)) Die("add");
    }
    if (!store::Commit()) Die("commit");
    store::Close(Kontakte);
    if (keys == Keys::CodePoint) StoreCodePointKeys();
  }
  std::filesystem::current_path(s.dir);
  if (!store::Open(Kontakte)) Die("open");
  if (fresh) {
    // The middle record of the list, whichever order it is in.
    store::SetOrder(Kontakte, *Kontakte.key("KEYNAME"));
    for (int i = 0; i < kRows / 2; ++i) store::Next(Kontakte);
    s.middle = store::Position(Kontakte);
  }
  current = keys;
  open = true;
  return s;
}

// A page of the name list from a position, as a scroll reads it.
void BM_KeyOrderListPage(benchmark::State& state, Keys keys) {
  Store& s = StoreOf(keys);
  lrd::bench::TimePagesFromPosition(state, Kontakte, "KEYNAME", s.middle, kPage);
}
BENCHMARK_CAPTURE(BM_KeyOrderListPage, german, Keys::German);
BENCHMARK_CAPTURE(BM_KeyOrderListPage, code_point, Keys::CodePoint);

// The typed locator texts: the first letters of the surnames.
std::string Typed(int i) { return std::string(kSurnames[i % std::size(kSurnames)]).substr(0, 4); }

// A typed locator text and the page from the name it finds, as typing on the list reads it.
void BM_KeyOrderLocate(benchmark::State& state) {
  StoreOf(Keys::German);
  store::View v(Kontakte);
  v.SetOrder(Kontakte.key("KEYNAME"));
  if (!v.Open()) Die("view");
  int i = 0;
  for (auto _ : state) {
    KON.Name = Typed(i++);
    v.ResetFromBuffer();
    if (!lrd::bench::ReadViewPage(v, kPage)) state.SkipWithError("next failed");
  }
}
BENCHMARK(BM_KeyOrderLocate);

// The same locate by hand over each form of the keys: the typed text's key made as the
// order makes it, then the page from it. The store makes keys in the German order only,
// so the earlier order's locate is read past it.
void BM_KeyOrderRawLocate(benchmark::State& state, Keys keys) {
  Store& s = StoreOf(keys);
  sqlite3* db = nullptr;
  sqlite3_open((s.dir / "LD.db").c_str(), &db);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM KONTAKTE WHERE _nc_Name >= ? ORDER BY _nc_Name, _id LIMIT ?", -1, &st, nullptr);
  int i = 0;
  std::string key;
  for (auto _ : state) {
    const std::string typed = Typed(i++);
    if (keys == Keys::German) text::NoCaseSortKeyInto(typed, key);
    else key = text::Upper(text::TrimRight(typed));
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, kPage);
    int n = 0;
    for (; sqlite3_step(st) == SQLITE_ROW; ++n)
      for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    if (n != kPage) state.SkipWithError("short page");
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_KeyOrderRawLocate, german, Keys::German);
BENCHMARK_CAPTURE(BM_KeyOrderRawLocate, code_point, Keys::CodePoint);

// The key of one name, as every write and lookup makes it.
void BM_KeyOrderMakeKey(benchmark::State& state, Keys keys) {
  int i = 0;
  std::string key;
  for (auto _ : state) {
    const std::string name = std::string(kSurnames[i++ % std::size(kSurnames)]) + " 17";
    if (keys == Keys::German) text::NoCaseSortKeyInto(name, key);
    else key = text::Upper(text::TrimRight(name));
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK_CAPTURE(BM_KeyOrderMakeKey, german, Keys::German);
BENCHMARK_CAPTURE(BM_KeyOrderMakeKey, code_point, Keys::CodePoint);

const lrd::bench::Goals goals({
    lrd::bench::Ratio("name list page, German order vs code-point order, 100k", "BM_KeyOrderListPage/german",
                      "BM_KeyOrderListPage/code_point", 1.2),
    lrd::bench::Ratio("name locate and page, German order vs code-point order, 100k", "BM_KeyOrderRawLocate/german",
                      "BM_KeyOrderRawLocate/code_point", 1.2),
    lrd::bench::Note("name locate and page, the list's view vs by hand, German order", "BM_KeyOrderLocate",
                     "BM_KeyOrderRawLocate/german"),
    lrd::bench::Note("making one name's key, German sort key vs upper-cased text", "BM_KeyOrderMakeKey/german",
                     "BM_KeyOrderMakeKey/code_point"),
});

}  // namespace
