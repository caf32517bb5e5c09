#include "platform/store/read_snapshot.h"

#include <sqlite3.h>

#include "platform/store/error.h"
#include "platform/store/instance.h"

namespace lrd::store {

using namespace detail;

namespace {

// A list takes a snapshot for every page: its two statements stay prepared.
bool Run(Connection& conn, const char* sql) {
  sqlite3_stmt* s = conn.Prepare(sql);
  if (!s) return false;
  const bool ok = sqlite3_step(s) == SQLITE_DONE;
  sqlite3_reset(s);
  return ok;
}

}  // namespace

ReadSnapshot::ReadSnapshot(const Declaration& d) {
  // A closed file or a transaction already running: the reads run as they would anyway.
  const Instance& in = InstanceOf(d);
  if (!in.open || !sqlite3_get_autocommit(in.conn->db())) return;
  // The thread's error stays as it is: a snapshot that cannot begin only costs speed.
  const ErrorState before = CurrentError();
  if (!Run(*in.conn, "BEGIN DEFERRED")) {
    if (before.code == kOk) ClearError();
    else SetError(before.code, before.text, before.fileCode, before.fileText);
    return;
  }
  conn_ = in.conn;
  conn_->Acquire();  // a file closed in the scope leaves the connection to the end
}

ReadSnapshot::~ReadSnapshot() {
  if (!conn_) return;
  // A write in the scope (none is meant to run there) is kept, never dropped.
  if (!sqlite3_get_autocommit(conn_->db())) Run(*conn_, "COMMIT");
  conn_->Release();
}

}  // namespace lrd::store
