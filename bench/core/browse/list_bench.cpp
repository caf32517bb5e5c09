// The list engine must cost the same on 1,000 and 1,000,000 addresses, whether every name
// is its own (second argument 0) or the names come from a few hundred surnames in a
// handful of towns (1), so that one name holds thousands of addresses: a scroll step
// reads one record, a page step one page, a typed locate and its BackSpace a page each,
// a thumb drag one page from the located record on, a rebuild that plus the two records
// of the thumb stops. Each is set against hand-written SQLite queries that read the same
// rows and the same columns, in the same read transactions and with as large a page
// cache (a scroll and a page walk on from the last row read, as the list does). page_misses counts the pages SQLite had to
// read from the file per operation; the notes give raw SQLite's own growth for the same
// walk.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/data/names.h"
#include "bench/goals/goals.h"
#include "bench/platform/store/raw_twin.h"
#include "core/browse/list_procedure.h"
#include "core/keydist/thumb_stops.h"
#include "core/store/address_files.h"
#include "platform/store/connection.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/text/collation.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace {

using namespace lrd;

constexpr int kPage = 20;
constexpr int kRebuildThumb = 50;  // where the rebuilt list stands
constexpr int kStopsLength = 20;

// The thumb stop of the i-th drag, spread over the stops between the first and the last.
int ThumbAt(int i) { return 2 + (i * 37) % 97; }

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s %s\n", what, store::ErrorCode(), store::Error().c_str(), store::FileError().c_str());
  std::abort();
}

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

// The raw connection keeps as many pages as the store's own: both then miss the same pages.
void SameCacheAsStore(sqlite3* raw) {
  sqlite3_stmt* st = nullptr;
  sqlite3* store = store::detail::Connection::For(db::Adressen.storePath())->db();
  if (sqlite3_prepare_v2(store, "PRAGMA cache_size", -1, &st, nullptr) != SQLITE_OK || sqlite3_step(st) != SQLITE_ROW)
    Die("cache size");
  const std::string pragma = "PRAGMA cache_size=" + std::to_string(sqlite3_column_int(st, 0));
  sqlite3_finalize(st);
  if (sqlite3_exec(raw, pragma.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(raw));
}

struct Store {
  std::filesystem::path dir;
  sqlite3* raw = nullptr;
  ~Store() {
    sqlite3_close(raw);
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

// One store per size and kind of names, generated once in a temporary folder; the
// thread has it open.
Store& StoreOf(int rows, bool realistic) {
  static std::map<std::pair<int, bool>, Store> stores;
  static std::pair<int, bool> current{0, false};
  const std::pair<int, bool> wanted{rows, realistic};
  auto [it, fresh] = stores.try_emplace(wanted);
  Store& s = it->second;
  if (current != wanted && store::IsOpen(db::Adressen)) store::Close(db::Adressen);
  if (fresh) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    s.dir = tmpl;
    std::filesystem::current_path(s.dir);
    if (!store::Create(db::Adressen) || !store::Open(db::Adressen)) Die("open");
    if (!store::Logout(600, {&db::Adressen})) Die("logout");
    for (int i = 1; i <= rows; ++i) {
      store::Clear(db::Adressen);
      ADR.AdressNr = i;
      ADR.Name = realistic ? bench::Surname(i) : bench::UniqueWord(i);
      ADR.Vorname = realistic ? bench::Surname(i / 7) : std::string("Eva");
      ADR.Ort = bench::Town(i);
      ADR.Firma = "Firma";
      if (!store::Add(db::Adressen)) Die("add");
    }
    if (!store::Commit()) Die("commit");
    if (!(s.raw = bench::OpenRawTwin("LD.db"))) Die("raw open");
    SameCacheAsStore(s.raw);
  } else if (current != wanted) {
    std::filesystem::current_path(s.dir);
    if (!store::Open(db::Adressen)) Die("reopen");
  }
  current = wanted;
  return s;
}

// The address list by name: a typed locator and text thumb stops, 20 rows a page.
ListSettings NameList() {
  return {.file = &db::Adressen,
          .fileLabel = "Adressen",
          .columns = {{.field = "ADR:Name", .picture = "@s20"},
                      {.field = "ADR:Vorname", .picture = "@s20"},
                      {.field = "ADR:AdressNr", .picture = "@n7"}},
          .orders = {{.key = "ADR:KEYNAME", .locator = LocatorKind::Incremental, .stops = StopsKind::Text,
                      .stopsLength = kStopsLength}}};
}

WindowSettings NameWindow() {
  return {.procedure = "BenchList",
          .window = {.label = "BENCH$LIST",
                     .controls = {{.type = ui::ControlType::List, .use = "?Browse:1", .at = {0, 0, 200, kPage * 10},
                                   .format = "80L@s20@80L@s20@30R@n7@"}}}};
}

// Pages SQLite had to read into its cache per iteration, counted on a connection.
struct PageMisses {
  explicit PageMisses(sqlite3* connection = nullptr) : db(connection) {
    if (db) Take();
  }
  int Take() {
    int now = 0, high = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &now, &high, 1);
    return now;
  }
  void Report(benchmark::State& state) {
    state.counters["page_misses"] = benchmark::Counter(Take(), benchmark::Counter::kAvgIterations);
  }
  sqlite3* db;
};

// The list as its window procedure holds it, driven by its events without a loop.
struct Bench {
  explicit Bench(benchmark::State& state)
      : rows(static_cast<int>(state.range(0))), s(StoreOf(rows, state.range(1) != 0)) {
    procedure = std::make_unique<ListProcedure>(NameWindow(), NameList());
    List().Attach();
    procedure->RunRefresh();
    rssBefore = ResidentKb();
    misses = PageMisses(store::detail::Connection::For(db::Adressen.storePath())->db());
  }
  BrowseList& List() { return procedure->List(); }
  void Event(int code, int key = 0, std::string character = {}) {
    List().Handle({code, 1, key, std::move(character)});
  }
  // The selection the list posts is handled as the window would.
  void Settle() { List().Handle({ui::ev::NewSelection, 1}); }
  void Finish(benchmark::State& state) {
    state.counters["page_rows"] = static_cast<double>(List().Page().size());
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKb() - rssBefore);
    misses.Report(state);
  }

  int rows;
  Store& s;
  std::unique_ptr<ListProcedure> procedure;
  long rssBefore = 0;
  PageMisses misses;
};

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int realistic : {0, 1}) b->Args({1000, realistic})->Args({1000000, realistic});
  bench::KeepFastest(b);
}

// ScrollDown on the last row reads one record; at the end of the file the list starts
// again from the top (outside the timing).
void BM_ListScrollDown(benchmark::State& state) {
  Bench b(state);
  for (int i = 1; i < kPage; ++i) b.Event(ui::ev::ScrollDown);
  std::string last;
  for (auto _ : state) {
    b.Event(ui::ev::ScrollDown);
    b.Settle();
    const std::string& now = b.List().Page()[b.List().Page().size()].position;
    if (now == last) {
      state.PauseTiming();
      b.Event(ui::ev::ScrollTop);
      for (int i = 1; i < kPage; ++i) b.Event(ui::ev::ScrollDown);
      state.ResumeTiming();
    }
    last = now;
  }
  b.Finish(state);
}
BENCHMARK(BM_ListScrollDown)->Apply(Sizes);

void BM_ListPageDown(benchmark::State& state) {
  Bench b(state);
  std::string last;
  for (auto _ : state) {
    b.Event(ui::ev::PageDown);
    b.Settle();
    const std::string& now = b.List().Page()[1].position;
    if (now == last) {
      state.PauseTiming();
      b.Event(ui::ev::ScrollTop);
      state.ResumeTiming();
    }
    last = now;
  }
  b.Finish(state);
}
BENCHMARK(BM_ListPageDown)->Apply(Sizes);

// One typed letter: the list locates on it (a page from the record located), and the
// BackSpace after it empties the locator again (a page from the first record). Both are
// timed: a pause in every iteration would time the clock's own reads.
void BM_ListLocateTyped(benchmark::State& state) {
  Bench b(state);
  int i = 0;
  for (auto _ : state) {
    const char letter = static_cast<char>('A' + (i++ * 7) % 26);
    b.Event(ui::ev::AlertKey, ui::KeyCodeOfChar(static_cast<char32_t>(letter)), std::string(1, letter));
    b.Settle();
    b.Event(ui::ev::AlertKey, ui::key::BackSpace);
    b.Settle();
  }
  b.Finish(state);
}
BENCHMARK(BM_ListLocateTyped)->Apply(Sizes);

void BM_ListThumbDrag(benchmark::State& state) {
  Bench b(state);
  int i = 0;
  for (auto _ : state) {
    b.procedure->Window()[1].thumb = ThumbAt(i++);
    b.Event(ui::ev::ScrollDrag);
    b.Settle();
  }
  b.Finish(state);
}
BENCHMARK(BM_ListThumbDrag)->Apply(Sizes);

// The rebuild of GainFocus: re-read of the selected record, locate, and the thumb stops.
void BM_ListRebuild(benchmark::State& state) {
  Bench b(state);
  b.procedure->Window()[1].thumb = kRebuildThumb;
  b.Event(ui::ev::ScrollDrag);
  b.Settle();
  for (auto _ : state) {
    b.procedure->ForceRefresh = true;
    b.procedure->RunRefresh();
    b.Settle();
  }
  b.Finish(state);
}
BENCHMARK(BM_ListRebuild)->Apply(Sizes);

// The same rows read by hand: prepared keyset queries on the name key. A scroll and a
// page walk on from the last row read, as the list does.
struct Raw {
  explicit Raw(benchmark::State& state)
      : rows(static_cast<int>(state.range(0))), s(StoreOf(rows, state.range(1) != 0)) {}
  ~Raw() {
    for (auto& [sql, st] : statements) sqlite3_finalize(st.stmt);
  }
  // Reads the statement's rows, every column as the list's read takes it, binding :key, :id
  // and :limit where it has them. The last row read is the walk's place.
  int Read(const char* sql, const std::string& key, std::int64_t id, int limit) {
    const Statement& q = Prepared(sql);
    sqlite3_stmt* st = q.stmt;
    if (const int i = sqlite3_bind_parameter_index(st, ":key")) sqlite3_bind_text(st, i, key.c_str(), -1, SQLITE_TRANSIENT);
    if (const int i = sqlite3_bind_parameter_index(st, ":id")) sqlite3_bind_int64(st, i, id);
    if (const int i = sqlite3_bind_parameter_index(st, ":limit")) sqlite3_bind_int(st, i, limit);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      // Every text taken, as a reader takes it, not only pointed at.
      for (int c = 0; c < q.columns; ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        taken.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
        benchmark::DoNotOptimize(taken.data());
      }
      place.key = reinterpret_cast<const char*>(sqlite3_column_text(st, q.keyColumn));
      place.name = reinterpret_cast<const char*>(sqlite3_column_text(st, q.nameColumn));
      place.id = sqlite3_column_int64(st, q.idColumn);
      ++n;
    }
    sqlite3_reset(st);
    return n;
  }
  // The reads of one step in one read transaction, as the list reads each of its pages.
  struct Snapshot {
    explicit Snapshot(Raw& r) : r(r) { r.Run("BEGIN DEFERRED"); }
    ~Snapshot() { r.Run("COMMIT"); }
    Raw& r;
  };
  void Run(const char* sql) {
    sqlite3_stmt* st = Prepared(sql).stmt;
    if (sqlite3_step(st) != SQLITE_DONE) Die(sqlite3_errmsg(s.raw));
    sqlite3_reset(st);
  }
  // Up to `limit` rows on from the walk's place.
  // Within the name last read first, then past it: SQLite seeks a row-value range only
  // as far as the name, so one query would scan a long run of one name from its start.
  int Walk(int limit) {
    const Snapshot snapshot(*this);
    const std::string key = place.key;
    const int within = Read(kWithinName, key, place.id, limit);
    return within + (within < limit ? Read(kPastName, key, 0, limit - within) : 0);
  }
  // The walk from the start again, past its first `skip` rows.
  void Restart(int skip) {
    place = {};
    Walk(skip);
  }

  static constexpr const char* kWithinName =
      "SELECT _id, _version, Name, Vorname, AdressNr, _nc_Name FROM ADRESSEN WHERE _nc_Name = :key AND _id > :id "
      "ORDER BY _id LIMIT :limit";
  static constexpr const char* kPastName =
      "SELECT _id, _version, Name, Vorname, AdressNr, _nc_Name FROM ADRESSEN WHERE _nc_Name > :key "
      "ORDER BY _nc_Name, _id LIMIT :limit";

  int rows;
  Store& s;
  struct Statement {
    sqlite3_stmt* stmt = nullptr;
    int columns = 0, keyColumn = 0, idColumn = 0, nameColumn = 0;
  };
  std::map<const char*, Statement> statements;
  std::string taken;  // the column last read
  struct Place {
    std::string key;   // the name's sort key, as the index holds it
    std::string name;
    std::int64_t id = 0;
  } place;

 private:
  Statement& Prepared(const char* sql) {
    Statement& st = statements[sql];
    if (st.stmt) return st;
    if (sqlite3_prepare_v2(s.raw, sql, -1, &st.stmt, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(s.raw));
    st.columns = sqlite3_column_count(st.stmt);
    for (int c = 0; c < st.columns; ++c) {
      const std::string name = sqlite3_column_name(st.stmt, c);
      if (name == "_nc_Name") st.keyColumn = c;
      if (name == "Name") st.nameColumn = c;
      if (name == "_id") st.idColumn = c;
    }
    return st;
  }
};

// The columns the list reads: the record's id and version, its three columns, its key.
#define LIST_COLUMNS "SELECT _id, _version, Name, Vorname, AdressNr, _nc_Name FROM ADRESSEN "
constexpr const char* kById = LIST_COLUMNS "WHERE _id = :id";
constexpr const char* kFrom = LIST_COLUMNS "WHERE _nc_Name >= :key ORDER BY _nc_Name, _id LIMIT :limit";
constexpr const char* kLast = LIST_COLUMNS "ORDER BY _nc_Name DESC, _id DESC LIMIT 1";
constexpr const char* kFirst = LIST_COLUMNS "ORDER BY _nc_Name, _id LIMIT 1";
#undef LIST_COLUMNS

// The list's first page is the first kPage rows; each step reads the `step` rows after
// the last one read, and at the end of the file the walk starts again after the first
// page (outside the timing), as the list's does.
void RawWalk(benchmark::State& state, int step) {
  Raw r(state);
  r.Restart(kPage);
  PageMisses misses(r.s.raw);
  for (auto _ : state) {
    if (r.Walk(step) == 0) {
      state.PauseTiming();
      r.Restart(kPage);
      state.ResumeTiming();
    }
  }
  misses.Report(state);
}

void BM_RawScrollDown(benchmark::State& state) { RawWalk(state, 1); }
BENCHMARK(BM_RawScrollDown)->Apply(Sizes);

void BM_RawPageDown(benchmark::State& state) { RawWalk(state, kPage); }
BENCHMARK(BM_RawPageDown)->Apply(Sizes);

// A typed locate and its BackSpace: a page from the first record at or after the letter,
// then one from the first record.
void BM_RawLocate(benchmark::State& state) {
  Raw r(state);
  PageMisses misses(r.s.raw);
  const std::string first = text::NoCaseSortKey("");
  int i = 0;
  for (auto _ : state) {
    const std::string key = text::NoCaseSortKey(std::string(1, static_cast<char>('A' + (i++ * 7) % 26)));
    for (const std::string* from : {&key, &first}) {
      const Raw::Snapshot snapshot(r);
      benchmark::DoNotOptimize(r.Read(kFrom, *from, 0, kPage));
    }
  }
  misses.Report(state);
}
BENCHMARK(BM_RawLocate)->Apply(Sizes);

// The thumb stops the list makes from its first and last key.
ThumbStops StopsOf(Raw& r) {
  r.Read(kLast, {}, 0, 1);
  const std::string high = r.place.name;
  r.Read(kFirst, {}, 0, 1);
  return ThumbStops::ForText(kStopsLength, r.place.name, high);
}

// A drag: a page from the first record at or after the stop the thumb was dropped on.
void BM_RawThumbDrag(benchmark::State& state) {
  Raw r(state);
  const ThumbStops stops = StopsOf(r);
  PageMisses misses(r.s.raw);
  int i = 0;
  for (auto _ : state) {
    const Raw::Snapshot snapshot(r);
    benchmark::DoNotOptimize(r.Read(kFrom, text::NoCaseSortKey(stops.TextAt(ThumbAt(i++))), 0, kPage));
  }
  misses.Report(state);
}
BENCHMARK(BM_RawThumbDrag)->Apply(Sizes);

// A rebuild where the list's thumb put it: the selected record by its id, the page from
// its key, then the last and the first record for the thumb stops.
void BM_RawRebuild(benchmark::State& state) {
  Raw r(state);
  r.Read(kFrom, text::NoCaseSortKey(StopsOf(r).TextAt(kRebuildThumb)), 0, 1);
  const Raw::Place selected = r.place;
  PageMisses misses(r.s.raw);
  for (auto _ : state) {
    r.Read(kById, {}, selected.id, 1);
    {
      const Raw::Snapshot snapshot(r);
      r.Read(kFrom, selected.key, 0, kPage);
    }
    r.Read(kLast, {}, 0, 1);
    benchmark::DoNotOptimize(r.Read(kFirst, {}, 0, 1));
  }
  misses.Report(state);
}
BENCHMARK(BM_RawRebuild)->Apply(Sizes);

std::vector<bench::Goal> Register() {
  std::vector<bench::Goal> goals;
  for (const char* kind : {"/0", "/1"}) {
    const std::string names = std::string(kind) == "/0" ? " (unique names)" : " (a few hundred names)";
    const auto at = [kind](const char* name, const char* size) { return std::string(name) + "/" + size + kind; };
    // A walk on at 1M rows reads one table page per row, for SQLite itself as for the list
    // (see the notes): a page down grows no more than SQLite's does for the same rows, and
    // the other moves by no more than every size goal's 1.2 beyond SQLite's growth.
    for (const auto& [list, raw, what] : {std::tuple{"BM_ListScrollDown", "BM_RawScrollDown", "scroll by a row"},
                                          {"BM_ListPageDown", "BM_RawPageDown", "page down"},
                                          {"BM_ListRebuild", "BM_RawRebuild", "rebuild"}})
      goals.push_back(bench::Note(std::string("raw SQLite's ") + what + ", 1M vs 1k" + names, at(raw, "1000000"),
                                  at(raw, "1000")));
    goals.push_back(bench::OnCpu(bench::Ratio("list rebuild, 1M vs 1k" + names, at("BM_ListRebuild", "1000000"),
                                              at("BM_ListRebuild", "1000"), 1.2)));
    for (const auto& [list, raw, what, tolerance] :
         {std::tuple{"BM_ListScrollDown", "BM_RawScrollDown", "scroll by a row, 1M vs 1k, 1.2 x", 1.2},
          {"BM_ListPageDown", "BM_RawPageDown", "page down, 1M vs 1k, at most", 1.0},
          {"BM_ListLocateTyped", "BM_RawLocate", "locate, 1M vs 1k, 1.2 x", 1.2},
          {"BM_ListThumbDrag", "BM_RawThumbDrag", "thumb drag, 1M vs 1k, 1.2 x", 1.2}})
      goals.push_back(bench::Growth(std::string("list ") + what + " raw SQLite's growth" + names, list, raw,
                                    std::string("1000") + kind, std::string("1000000") + kind, tolerance));
    for (const auto& [list, raw, what] : {std::tuple{"BM_ListScrollDown", "BM_RawScrollDown", "scroll"},
                                          {"BM_ListPageDown", "BM_RawPageDown", "page down"},
                                          {"BM_ListLocateTyped", "BM_RawLocate", "locate"},
                                          {"BM_ListThumbDrag", "BM_RawThumbDrag", "thumb drag"},
                                          {"BM_ListRebuild", "BM_RawRebuild", "rebuild"}})
      for (const char* size : {"1000", "1000000"})
        goals.push_back(bench::OnCpu(bench::Ratio(std::string("list ") + what + " vs raw SQLite, " + size + names,
                                                  at(list, size), at(raw, size), 1.5)));
  }
  return goals;
}

const bench::Goals goals(Register());

}  // namespace
