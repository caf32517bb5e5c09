#pragma once
// The stores of a benchmark's sizes: each made once in a temporary folder of its own
// (removed at the end) and filled in one transaction, with a raw SQLite connection on the
// same file for the benchmark's hand-written twin.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <span>

#include "platform/store/declaration.h"

namespace lrd::bench {

// Reports the store's current error and aborts.
[[noreturn]] void Die(const char* what);

struct SizedStore {
  std::filesystem::path dir;
  sqlite3* raw = nullptr;
  SizedStore() = default;
  SizedStore(const SizedStore&) = delete;
  SizedStore& operator=(const SizedStore&) = delete;
  ~SizedStore();
};

// The store of that size, current and with `files` open on this thread: the first time
// their tables are made and `fill` adds the rows inside one transaction.
SizedStore& StoreOf(int rows, std::span<const store::Declaration* const> files, const std::function<void()>& fill);

}  // namespace lrd::bench
