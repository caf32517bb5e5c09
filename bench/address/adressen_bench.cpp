// The address book must open and scroll as fast with 1,000,000 addresses as with 1,000:
// a fresh process's first open of the address browse up to its first page (the store's
// opening checks included), and a page down, a scroll step, a typed locate and a tab
// change on the open list.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "address/adressen.h"
#include "bench/goals/goals.h"
#include "core/store/address_files.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

extern char** environ;

namespace {

using namespace lrd;

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s\n", what, store::ErrorCode(), store::Error().c_str());
  std::abort();
}

// Surnames spread over the alphabet, unique by their number.
std::string NameOf(int i) {
  std::string s;
  unsigned v = static_cast<unsigned>(i) * 2654435761u;
  for (int k = 0; k < 6; ++k, v /= 26) s += static_cast<char>('A' + v % 26);
  return s + std::to_string(i);
}

// One address book per size in a temporary folder, made once and closed as the program
// leaves it; the folder becomes current.
const std::filesystem::path& BookOf(int rows) {
  static std::map<int, std::filesystem::path> books;
  auto [it, fresh] = books.try_emplace(rows);
  if (fresh) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-address-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    it->second = tmpl;
    std::filesystem::current_path(it->second);
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    setenv("LRD_INI_DIR", it->second.c_str(), 1);  // the window's placement stays here
    if (!store::Create(db::Adressen) || !store::Open(db::Adressen)) Die("open");
    if (!store::Logout(600, {&db::Adressen})) Die("logout");
    for (int i = 1; i <= rows; ++i) {
      store::Clear(db::Adressen);
      ADR.AdressNr = i;
      ADR.Name = NameOf(i);
      ADR.Vorname = "Eva";
      ADR.Tel = i % 2 ? "0711 1" : "";
      ADR.Ort = i % 3 ? "Stuttgart" : "";
      if (!store::Add(db::Adressen)) Die("add");
    }
    if (!store::Commit() || !store::Close(db::Adressen)) Die("commit");
  }
  std::filesystem::current_path(it->second);
  setenv("LRD_INI_DIR", it->second.c_str(), 1);
  return it->second;
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond); }

void BM_AdressenFreshProcessFirstPage(benchmark::State& state) {
  const std::string folder = BookOf(static_cast<int>(state.range(0))).string();
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(FIRST_PAGE), const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, FIRST_PAGE, &quiet, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the first page was not shown");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_AdressenFreshProcessFirstPage)->Apply(Sizes);

void BM_AdressenScroll(benchmark::State& state) {
  BookOf(static_cast<int>(state.range(0)));
  testing::Driver driver;
  driver.Start(Adressen, "Adressen");
  bool name = true;
  for (auto _ : state) {
    driver.Post("PageDown", "?Browse:1");
    driver.Post("ScrollDown", "?Browse:1");
    driver.Key("?Browse:1", "q");
    name = !name;
    driver.ChooseTab(name ? "Name" : "Ort");
  }
  driver.CloseWindow();
}
BENCHMARK(BM_AdressenScroll)->Apply(Sizes);

const bench::Goals goals({
    bench::Ratio("address browse, fresh process to first page, 1M vs 1k", "BM_AdressenFreshProcessFirstPage/1000000",
                 "BM_AdressenFreshProcessFirstPage/1000", 1.2),
    bench::Ratio("address browse, page/scroll/locate/tab, 1M vs 1k", "BM_AdressenScroll/1000000",
                 "BM_AdressenScroll/1000", 1.2),
});

}  // namespace
