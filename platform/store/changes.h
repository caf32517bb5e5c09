#pragma once
// Rows written through any connection of the process: a window that shows rows can tell
// that another window's thread may have changed them.
#include <cstdint>

struct sqlite3;

namespace lrd::store {

// Inserted, updated and deleted rows so far (it only grows).
std::uint64_t RowChanges();
// Counts the connection's row writes from now on.
void CountRowChanges(sqlite3* db);

}  // namespace lrd::store
