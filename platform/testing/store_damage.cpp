/*
 * Edits SQLite's own schema table so that two indexes exchange root pages, each then leading to
 * the other's entries.
 */
#include "platform/testing/store_damage.h"

#include <sqlite3.h>

namespace lrd::testing {

bool SwapIndexPages(const std::string& index1, const std::string& index2, const std::string& path) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
  sqlite3_stmt* s = nullptr;
  // The schema table refuses updates until writable_schema is on. With root pages 5 and 9 the sum
  // is 14, so 14 - 5 = 9 and 14 - 9 = 5: one statement swaps both.
  ok = ok && sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr) == SQLITE_OK &&
       sqlite3_prepare_v2(db,
                          "UPDATE sqlite_master SET rootpage = (SELECT sum(rootpage) FROM sqlite_master WHERE name IN "
                          "(?1, ?2)) - rootpage WHERE name IN (?1, ?2)",
                          -1, &s, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(s, 1, index1.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, index2.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db) == 2;
  }
  // The statement goes first, as sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(s);
  sqlite3_close(db);
  return ok;
}

}  // namespace lrd::testing
