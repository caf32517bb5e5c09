// Renaming a category carries the new text into every item of it inside one transaction,
// rewriting only the changed column: the cost per item must stay the same from 1,000 to
// 100,000 items, for a new text (the items leave the old key's run one by one) and for
// one that changes only the letter case (the items stay in the run, walked once). Each rename is checked to have committed exactly once, and the items to
// stand under the new name at the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/goals/goals.h"
#include "core/integrity/integrity.h"
#include "core/store/address_files.h"
#include "platform/store/connection.h"
#include "platform/store/file.h"

namespace {

using namespace lrd;

// A store of its own in a fresh temporary folder, left again at the end.
class TemporaryStore {
 public:
  TemporaryStore() : origin_(std::filesystem::current_path()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
  }
  ~TemporaryStore() {
    std::filesystem::current_path(origin_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path origin_, dir_;
};

int commits = 0;
int CountCommit(void*) {
  ++commits;
  return 0;
}

// The addresses the store holds under a category, counted past the store's own reading.
std::int64_t ItemsIn(const char* category) {
  sqlite3* db = store::detail::Connection::For("LD.db")->db();
  sqlite3_stmt* s = nullptr;
  const std::string sql = "SELECT count(*) FROM \"" + db::Adressen.table() + "\" WHERE Kategorie = ?";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return -1;
  sqlite3_bind_text(s, 1, category, -1, SQLITE_STATIC);
  const std::int64_t n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
  sqlite3_finalize(s);
  return n;
}

void RenameAddressCategory(benchmark::State& state, const char* first, const char* second) {
  TemporaryStore folder;
  const auto items = state.range(0);
  store::Create(db::AdressKategorie);
  store::Create(db::Adressen);
  store::Open(db::AdressKategorie);
  store::Open(db::Adressen);
  store::Clear(db::AdressKategorie);
  ADR1.Kategorie = first;
  store::Add(db::AdressKategorie);
  store::Logout(600, {&db::Adressen});
  for (std::int64_t i = 0; i < items; ++i) {
    store::Clear(db::Adressen);
    ADR.AdressNr = static_cast<std::int32_t>(i + 1);
    ADR.Name = "Name " + std::to_string(i);
    ADR.Vorname = "Eva";
    ADR.Ort = "Stuttgart";
    ADR.Kategorie = first;
    store::Add(db::Adressen);
  }
  store::Commit();
  store::Close(db::Adressen);  // the routine opens the items itself
  // The thread's connection stays while the category file is open.
  sqlite3_commit_hook(store::detail::Connection::For("LD.db")->db(), CountCommit, nullptr);

  const char* names[] = {first, second};
  int turn = 0;
  // A first rename outside the timing makes the related files the routine opens.
  IntegritySnapshotAdressKategorie();
  ADR1.Kategorie = names[++turn % 2];
  if (IntegrityUpdateAdressKategorie(1) != 0) state.SkipWithError("the rename failed");
  for (auto _ : state) {
    IntegritySnapshotAdressKategorie();
    ADR1.Kategorie = names[++turn % 2];
    commits = 0;
    if (IntegrityUpdateAdressKategorie(1) != 0) state.SkipWithError("the rename failed");
    if (commits != 1) state.SkipWithError("the rename did not run as one transaction");
  }
  if (ItemsIn(names[turn % 2]) != items) state.SkipWithError("the rename left items behind");
  state.counters["items"] = static_cast<double>(items);
  store::Close(db::AdressKategorie);
}
BENCHMARK_CAPTURE(RenameAddressCategory, new_text, "Familie", "Freunde")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenameAddressCategory, case_only, "Familie", "FAMILIE")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

const bench::Goals goals({
    bench::PerItem("category rename, cost per item, 100k vs 1k items", "RenameAddressCategory/new_text", 1000, 100000,
                   1.2),
    bench::PerItem("category rename in letter case only, cost per item, 100k vs 1k items",
                   "RenameAddressCategory/case_only", 1000, 100000, 1.2),
});

}  // namespace
