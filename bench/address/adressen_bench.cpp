// The address browse must open and scroll as fast on 100,000 addresses as on 100: the
// whole window through the scripted driver, from the start of the procedure to its first
// page, and a page down, a scroll step, a typed locate and a tab change on the open list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "address/adressen.h"
#include "core/store/address_files.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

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

// One address book per size in a temporary folder, made once; the folder becomes current.
// The benchmark's thread keeps the store open, as the frame's thread does in the program.
void UseBookOf(int rows) {
  static std::map<int, std::filesystem::path> books;
  static int current = 0;
  if (current != rows && store::IsOpen(db::Adressen)) store::Close(db::Adressen);
  auto [it, fresh] = books.try_emplace(rows);
  if (fresh) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "larido-bench-address-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    it->second = tmpl;
    std::filesystem::current_path(it->second);
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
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
    if (!store::Commit()) Die("commit");
  }
  std::filesystem::current_path(it->second);
  if (current != rows && !store::IsOpen(db::Adressen) && !store::Open(db::Adressen)) Die("reopen");
  current = rows;
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond); }

void BM_AdressenOpen(benchmark::State& state) {
  UseBookOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    testing::Driver driver;
    driver.Start(Adressen, "Adressen");
    if (driver.Rows("?Browse:1").empty()) state.SkipWithError("no first page");
    driver.CloseWindow();
  }
}
BENCHMARK(BM_AdressenOpen)->Apply(Sizes);

void BM_AdressenScroll(benchmark::State& state) {
  UseBookOf(static_cast<int>(state.range(0)));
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

}  // namespace
