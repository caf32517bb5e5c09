// Renaming a category carries the new text into every item of it inside one
// transaction; the time should grow linearly with the number of items.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/integrity/integrity.h"
#include "core/store/files.h"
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

void RenameCategoryOfAllItems(benchmark::State& state) {
  TemporaryStore folder;
  const auto items = state.range(0);
  store::Create(db::Buchkategorie);
  store::Create(db::Buecher);
  store::Open(db::Buchkategorie);
  store::Open(db::Buecher);
  store::Clear(db::Buchkategorie);
  BUK.Kategorie = "Krimi";
  store::Add(db::Buchkategorie);
  store::Logout(2, {&db::Buecher});
  for (std::int64_t i = 0; i < items; ++i) {
    store::Clear(db::Buecher);
    BUCH.BuchNr = static_cast<std::int32_t>(i + 1);
    BUCH.Kategorie = "Krimi";
    store::Add(db::Buecher);
  }
  store::Commit();
  store::Close(db::Buecher);  // the routine opens the items itself

  const char* names[] = {"Krimi", "Thriller"};
  int turn = 0;
  for (auto _ : state) {
    IntegritySnapshotBuchkategorie();
    BUK.Kategorie = names[++turn % 2];
    if (IntegrityUpdateBuchkategorie(1) != 0) state.SkipWithError("the rename failed");
  }
  state.SetComplexityN(items);
  state.counters["items"] = static_cast<double>(items);
  store::Close(db::Buchkategorie);
}
BENCHMARK(RenameCategoryOfAllItems)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
