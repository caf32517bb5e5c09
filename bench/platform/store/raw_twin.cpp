/*
 * Hands back an open connection that the caller must close, or closes it itself on failure.
 */
#include "bench/platform/store/raw_twin.h"

namespace lrd::bench {

sqlite3* OpenRawTwin(const char* path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path, &db) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK)
    return db;
  // A failed open usually still leaves a handle to release; closing null does nothing.
  sqlite3_close(db);
  return nullptr;
}

}  // namespace lrd::bench
