// A collection's browse must open and move as fast with 100,000 items as with 1,000: a
// fresh process's first open up to its first page (reported beside the address
// browse's), and a page down, a scroll step, a typed locate and a thumb drag on the open
// list, beside the raw SQLite reads of the same rows. Each collection is one row of the
// table below: its collection table and how its items are stored.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bench/goals/goals.h"
#include "collections/books/books.h"
#include "collections/engine/collection_browse.h"
#include "collections/music/music.h"
#include "collections/software/software.h"
#include "collections/tools/tools.h"
#include "collections/video/video.h"
#include "core/store/address_files.h"
#include "core/store/book_files.h"
#include "core/store/music_files.h"
#include "core/store/software_files.h"
#include "core/store/tool_files.h"
#include "core/store/video_files.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/runtime/global_lock.h"
#include "platform/testing/driver.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"

extern char** environ;

namespace {

using namespace lrd;

constexpr int kSmall = 1000;
constexpr int kLarge = 100000;
constexpr int kAddresses = 50;  // the borrowers
// Each first-page run is a whole process that also sums its total and closes, about
// twenty times as long as what is measured: a fixed count keeps all rows within minutes.
constexpr int kFirstPageRuns = 20;

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s\n", what, store::ErrorCode(), store::Error().c_str());
  std::abort();
}

// Words spread over the alphabet, unique by their number.
std::string WordOf(int i) {
  std::string s;
  unsigned v = static_cast<unsigned>(i) * 2654435761u;
  for (int k = 0; k < 6; ++k, v /= 26) s += static_cast<char>('A' + v % 26);
  return s + std::to_string(i);
}

// A new file, filled in one transaction by `add` and closed as the program leaves it.
template <class Add>
void Fill(const store::Declaration& file, int rows, Add add) {
  if (!store::Create(file) || !store::Open(file) || !store::Logout(600, {&file})) Die("open");
  for (int i = 1; i <= rows; ++i) {
    store::Clear(file);
    add(i);
    if (!store::Add(file)) Die("add");
  }
  if (!store::Commit() || !store::Close(file)) Die("commit");
}

void StoreAddresses(int rows) {
  Fill(db::Adressen, rows, [](int i) {
    ADR.AdressNr = i;
    ADR.Name = WordOf(i);
    ADR.Vorname = "Eva";
  });
}

void StoreAlbums(int rows) {
  StoreAddresses(kAddresses);
  Fill(db::MusikKategorie, 10, [](int k) { MUS1.Kategorie = "Kat" + std::to_string(k); });
  Fill(db::Titel, rows, [rows](int i) {
    MTIT.AlbumNr = i;
    MTIT.Name = WordOf(i);
    MTIT.Titel = WordOf(rows - i + 1);
    MTIT.Kategorie = "Kat" + std::to_string(1 + i % 10);
    MTIT.Label = WordOf(i % 500);
    MTIT.Veröffentlichung = std::to_string(1950 + i % 70);
    MTIT.Bewertung = static_cast<std::uint8_t>(1 + i % 6);
    MTIT.Preis.Assign(text::Decimal::FromScaled(999 + i % 2000, 2));
    MTIT.VerliehenAn = i % 10 == 0 ? 1 + i % kAddresses : 0;
  });
}

void StoreVideos(int rows) {
  StoreAddresses(kAddresses);
  Fill(db::Videokategorie, 10, [](int k) { VIDK.Kategorie = "Kat" + std::to_string(k); });
  Fill(db::Video, rows, [rows](int i) {
    VID.VideoNr = i;
    VID.KassetteNr = static_cast<std::int16_t>(1 + i % 30000);
    VID.Titel = WordOf(i);
    VID.Regisseur = WordOf(rows - i + 1);
    VID.Kategorie = "Kat" + std::to_string(1 + i % 10);
    VID.Veröffentlichung = std::to_string(1950 + i % 70);
    VID.FreigegebenAb = 6;
    VID.Bewertung = static_cast<std::uint8_t>(1 + i % 6);
    VID.Preis.Assign(text::Decimal::FromScaled(999 + i % 2000, 2));
    VID.VerliehenAn = i % 10 == 0 ? 1 + i % kAddresses : 0;
  });
}

void StoreBooks(int rows) {
  StoreAddresses(kAddresses);
  Fill(db::Buchkategorie, 10, [](int k) { BUK.Kategorie = "Kat" + std::to_string(k); });
  Fill(db::Buecher, rows, [rows](int i) {
    BUCH.BuchNr = i;
    BUCH.Titel1 = WordOf(rows - i + 1);
    BUCH.Autor1 = WordOf(i);
    BUCH.Thema = WordOf(i % 500);
    BUCH.Verlag = WordOf(i % 300);
    BUCH.Kategorie = "Kat" + std::to_string(1 + i % 10);
    BUCH.Preis.Assign(text::Decimal::FromScaled(999 + i % 2000, 2));
    BUCH.VerliehenAn = i % 10 == 0 ? 1 + i % kAddresses : 0;
  });
}

void StorePackages(int rows) {
  StoreAddresses(kAddresses);
  Fill(db::SoftwareKategorie, 10, [](int k) { SWKAT.Kategorie = "Kat" + std::to_string(k); });
  Fill(db::Software, rows, [](int i) {
    SW.SoftwareNr = i;
    SW.Bezeichnung = WordOf(i);
    SW.Hersteller = WordOf(i % 500);
    SW.Kategorie = "Kat" + std::to_string(1 + i % 10);
    SW.VertriebNr = 1 + i % kAddresses;
    SW.Preis.Assign(text::Decimal::FromScaled(999 + i % 2000, 2));
    SW.VerliehenAn = i % 10 == 0 ? 1 + i % kAddresses : 0;
  });
}

void StoreTools(int rows) {
  StoreAddresses(kAddresses);
  Fill(db::WerkzeugKategorie, 10, [](int k) { WEK.Kategorie = "Kat" + std::to_string(k); });
  Fill(db::Werkzeuge, rows, [](int i) {
    WER.WerkzeugNr = i;
    WER.Bezeichnung = WordOf(i);
    WER.Hersteller = WordOf(i % 500);
    WER.Kategorie = "Kat" + std::to_string(1 + i % 10);
    WER.Kaufdatum = 80000 + i % 5000;
    WER.Garantie = static_cast<std::uint8_t>(3 * (i % 49));
    WER.Preis.Assign(text::Decimal::FromScaled(999 + i % 2000, 2));
    WER.VerliehenAn = i % 10 == 0 ? 1 + i % kAddresses : 0;
  });
}

struct Table {
  const char* name;  // the browse procedure, as the first-page program names it
  const collections::Collection& (*collection)();
  void (*fill)(int rows);
};

// One row per collection.
const Table kTables[] = {
    {"Musik", MusicCollection, StoreAlbums},
    {"BrowseVideos", VideoCollection, StoreVideos},
    {"BrowseBuecher", BookCollection, StoreBooks},
    {"Software", SoftwareCollection, StorePackages},
    {"Werkzeug", ToolsCollection, StoreTools},
};

// The filled folders by table and size, removed when the benchmark ends.
struct Folders {
  std::map<std::pair<std::string, int>, std::filesystem::path> bySize;
  ~Folders() {
    std::error_code ignored;
    for (const auto& [table, folder] : bySize) std::filesystem::remove_all(folder, ignored);
  }
};

// One folder per table and size, filled once and closed as the program leaves it; the
// folder becomes current.
const std::filesystem::path& FolderOf(const std::string& name, void (*fill)(int), int rows) {
  static Folders folders;
  auto [it, fresh] = folders.bySize.try_emplace({name, rows});
  if (fresh) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-collections-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    it->second = tmpl;
    std::filesystem::current_path(it->second);
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    fill(rows);
  }
  std::filesystem::current_path(it->second);
  setenv("LRD_INI_DIR", it->second.c_str(), 1);  // the window's placement stays here
  return it->second;
}

// From the spawn of a fresh process to its first page, as the process itself saw it
// (steady_clock is one clock for every process).
void FirstPage(benchmark::State& state, const std::string& procedure, void (*fill)(int)) {
  const std::string folder = FolderOf(procedure, fill, static_cast<int>(state.range(0))).string();
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(FIRST_PAGE), const_cast<char*>(folder.c_str()),
                    const_cast<char*>(procedure.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool spawned = posix_spawn(&pid, FIRST_PAGE, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char text[64] = {};
    const ssize_t got = spawned ? read(out[0], text, sizeof text - 1) : -1;
    close(out[0]);
    if (!spawned || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || got <= 0) {
      state.SkipWithError("the first page was not shown");
      break;
    }
    const long long shown = std::atoll(text);
    const long long began =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    state.SetIterationTime(static_cast<double>(shown - began) / 1e9);
  }
}

// The thumb a person drags the list's scroll bar to, as the renderer puts it.
void SetThumb(const std::string& label, int thumb) {
  runtime::LockScope lock;
  for (ui::Window* w : ui::OpenWindowList())
    if (w->Label() == label) (*w)[w->NumberOf("?Browse:1")].thumb = thumb;
}

// The moves of the i-th step as a person makes them on the open browse: a page down, a
// scroll step, a typed letter and a thumb drag. Their state repeats every kMovePeriod steps.
constexpr int kMovePeriod = 26 * 97;
void Move(testing::Driver& driver, const collections::Collection& c, int i) {
  driver.Post("PageDown", "?Browse:1");
  driver.Post("ScrollDown", "?Browse:1");
  driver.Key("?Browse:1", std::string(1, static_cast<char>('a' + i % 26)));
  SetThumb(c.browse.label, 2 + (i * 37) % 97);
  driver.Post("ScrollDrag", "?Browse:1");
}

// The open browse, driven by its events as a person moves through it.
void Moves(benchmark::State& state, const Table& t) {
  FolderOf(t.name, t.fill, static_cast<int>(state.range(0)));
  const collections::Collection& c = t.collection();
  testing::Driver driver;
  driver.Start([&c] { collections::RunCollectionBrowse(c); }, c.browse.procedure);
  int i = 0;
  for (auto _ : state) Move(driver, c, i++);
  state.counters["page_rows"] = static_cast<double>(driver.Rows("?Browse:1").size());
  driver.CloseWindow();
}

// The SELECTs every connection opened while a capture is on runs, with their values in
// place: what the browse read, step by step, for the raw twin to read again.
struct Capture {
  std::atomic<bool> on{false};
  std::mutex guard;
  std::vector<std::string> statements;
};
Capture capture;

int Traced(unsigned, void*, void* statement, void*) {
  auto* st = static_cast<sqlite3_stmt*>(statement);
  if (!capture.on || std::strncmp(sqlite3_sql(st), "SELECT", 6) != 0) return 0;
  char* sql = sqlite3_expanded_sql(st);
  if (!sql) std::abort();
  std::lock_guard lock(capture.guard);
  capture.statements.emplace_back(sql);
  sqlite3_free(sql);
  return 0;
}

int TraceConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, Traced, nullptr);
  return SQLITE_OK;
}

// The statements of each step of one period of moves on the browse, as its engine ran
// them: run once per table and size, on a window of its own.
const std::vector<std::vector<std::string>>& StepsOf(const Table& t, int rows) {
  static std::map<std::pair<std::string, int>, std::vector<std::vector<std::string>>> captured;
  auto [it, fresh] = captured.try_emplace({t.name, rows});
  if (!fresh) return it->second;
  const collections::Collection& c = t.collection();
  auto* const entry = reinterpret_cast<void (*)()>(TraceConnection);
  sqlite3_auto_extension(entry);
  testing::Driver driver;
  driver.Start([&c] { collections::RunCollectionBrowse(c); }, c.browse.procedure);
  capture.on = true;
  for (int i = 0; i < kMovePeriod; ++i) {
    Move(driver, c, i);
    std::lock_guard lock(capture.guard);
    it->second.push_back(std::move(capture.statements));
    capture.statements.clear();
  }
  capture.on = false;
  driver.CloseWindow();
  sqlite3_cancel_auto_extension(entry);
  return it->second;
}

// The browse's own statements of each step read by hand on a connection of its own,
// every column of every row as text: the same rows by the plans SQLite chose for them.
void RawMoves(benchmark::State& state, const Table& t) {
  const int rows = static_cast<int>(state.range(0));
  FolderOf(t.name, t.fill, rows);
  const auto& steps = StepsOf(t, rows);
  sqlite3* db = nullptr;
  // The page cache of the store's own connections (16 MB), so both keep the same pages.
  if (sqlite3_open_v2("LD.db", &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA cache_size=-16384", nullptr, nullptr, nullptr) != SQLITE_OK)
    Die("raw open");
  std::map<std::string, sqlite3_stmt*> prepared;
  std::vector<std::vector<sqlite3_stmt*>> plan;
  for (const auto& step : steps) {
    auto& statements = plan.emplace_back();
    for (const std::string& sql : step) {
      sqlite3_stmt*& st = prepared[sql];
      if (!st && sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(db));
      statements.push_back(st);
    }
  }
  std::size_t step = 0;
  for (auto _ : state) {
    for (sqlite3_stmt* st : plan[step]) {
      while (sqlite3_step(st) == SQLITE_ROW)
        for (int col = 0; col < sqlite3_column_count(st); ++col) benchmark::DoNotOptimize(sqlite3_column_text(st, col));
      sqlite3_reset(st);
    }
    step = (step + 1) % plan.size();
  }
  for (auto& [sql, st] : prepared) sqlite3_finalize(st);
  sqlite3_close(db);
}

std::vector<bench::Goal> Register() {
  std::vector<bench::Goal> goals;
  const auto sizes = [](benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
  };
  const auto manual = [](benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(kFirstPageRuns);
  };
  benchmark::RegisterBenchmark("BM_FirstPage/Adressen", FirstPage, std::string("Adressen"), StoreAddresses)->Apply(manual);
  for (const Table& t : kTables) {
    const std::string first = std::string("BM_FirstPage/") + t.name, moves = std::string("BM_Moves/") + t.name,
                      raw = std::string("BM_RawMoves/") + t.name;
    benchmark::RegisterBenchmark(first.c_str(), FirstPage, std::string(t.name), t.fill)->Apply(manual);
    benchmark::RegisterBenchmark(moves.c_str(), Moves, t)->Apply(sizes);
    benchmark::RegisterBenchmark(raw.c_str(), RawMoves, t)->Apply(sizes);
    const std::string large = "/" + std::to_string(kLarge), small = "/" + std::to_string(kSmall);
    const std::string runs = "/iterations:" + std::to_string(kFirstPageRuns) + "/manual_time";
    goals.push_back(bench::Ratio(std::string(t.name) + " browse, fresh process to first page, 100k vs 1k",
                                 first + large + runs, first + small + runs, 1.2));
    goals.push_back(bench::Ratio(std::string(t.name) + " browse, page/scroll/locate/thumb, 100k vs 1k", moves + large,
                                 moves + small, 1.2));
    goals.push_back(bench::Growth(std::string(t.name) + " browse moves, growth 1k->100k vs raw SQLite's", moves, raw,
                                  small.substr(1), large.substr(1), 1.0));
  }
  return goals;
}

const bench::Goals goals(Register());

}  // namespace
