#include "platform/store/read_snapshot.h"

#include <sqlite3.h>

#include "platform/store/instance.h"

namespace lrd::store {

using namespace detail;

ReadSnapshot::ReadSnapshot(const Declaration& d) {
  // A closed file or a transaction already running: the reads run as they would anyway.
  const Instance& in = InstanceOf(d);
  if (!in.open || !sqlite3_get_autocommit(in.conn->db())) return;
  // The thread's error stays as it is: a snapshot that cannot begin only costs speed.
  if (sqlite3_exec(in.conn->db(), "BEGIN DEFERRED", nullptr, nullptr, nullptr) != SQLITE_OK) return;
  conn_ = in.conn;
  conn_->Acquire();  // a file closed in the scope leaves the connection to the end
}

ReadSnapshot::~ReadSnapshot() {
  if (!conn_) return;
  // A write in the scope (none is meant to run there) is kept, never dropped.
  if (!sqlite3_get_autocommit(conn_->db())) sqlite3_exec(conn_->db(), "COMMIT", nullptr, nullptr, nullptr);
  conn_->Release();
}

}  // namespace lrd::store
