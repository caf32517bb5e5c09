/*
 * Keeps one filled store per row count until the program ends and makes the wanted one current.
 * Switching closes the given files, moves the process into the store's folder and opens them
 * again. A size's first use also creates the tables, fills them and opens the raw connection on
 * LD.db.
 */
#include "bench/household/sized_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/platform/store/raw_twin.h"
#include "platform/store/error.h"
#include "platform/store/file.h"

namespace lrd::bench {

void Die(const char* what) {
  std::fprintf(stderr, "%s: %d %s %s\n", what, store::ErrorCode(), store::Error().c_str(), store::FileError().c_str());
  std::abort();
}

SizedStore::~SizedStore() {
  sqlite3_close(raw);
  // With the error code, a folder that can't be removed does not throw out of the destructor.
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

SizedStore& StoreOf(int rows, std::span<const store::Declaration* const> files, const std::function<void()>& fill) {
  static std::map<int, SizedStore> stores;
  static int current = 0;
  auto [it, fresh] = stores.try_emplace(rows);
  SizedStore& s = it->second;
  // Asking again for the current size changes nothing: neither `files` nor `fill` is looked at.
  if (current == rows) return s;
  for (const store::Declaration* d : files)
    if (store::IsOpen(*d)) store::Close(*d);
  if (fresh) {
    // mkdtemp writes the folder's name over the X's, so it needs a string of its own.
    std::string folder = (std::filesystem::temp_directory_path() / "larido-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    s.dir = folder;
  }
  std::filesystem::current_path(s.dir);
  // Declarations that share a table make it once.
  std::vector<const store::Declaration*> tables;
  for (const store::Declaration* d : files)
    if (std::none_of(tables.begin(), tables.end(), [&](const store::Declaration* t) { return t->table() == d->table(); }))
      tables.push_back(d);
  if (fresh)
    for (const store::Declaration* d : tables)
      if (!store::Create(*d)) Die("create");
  for (const store::Declaration* d : files)
    if (!store::Open(*d)) Die("open");
  if (fresh) {
    if (!store::Logout(600, tables)) Die("logout");
    fill();
    if (!store::Commit()) Die("commit");
    if (!(s.raw = OpenRawTwin("LD.db"))) Die("raw open");
  }
  current = rows;
  return s;
}

}  // namespace lrd::bench
