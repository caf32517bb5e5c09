/*
 * Sums SQLite's step counters over the prepared statements of one store connection, giving -1 when
 * there is no connection.
 */
#include "platform/testing/statement_steps.h"

#include <sqlite3.h>

#include "platform/store/connection.h"

namespace lrd::testing {

int TakeStatementSteps(const std::string& storePath) {
  store::detail::Connection* c = store::detail::Connection::For(storePath);
  if (!c) return -1;
  int steps = 0;
  // A null statement starts the walk; the final 1 resets each counter as it is read.
  for (sqlite3_stmt* s = sqlite3_next_stmt(c->db(), nullptr); s; s = sqlite3_next_stmt(c->db(), s))
    steps += sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 1);
  return steps;
}

}  // namespace lrd::testing
