// Transactions: one SQL transaction on the thread's connection to the files' store.
#include "platform/store/error.h"
#include "platform/store/fault.h"
#include "platform/store/file.h"
#include "platform/store/instance.h"

namespace lrd::store {

using namespace detail;

namespace {
// The connection whose transaction this thread has open, null otherwise; Logout sets it once BEGIN
// has succeeded.
thread_local Connection* active = nullptr;

// Gives back the reference Logout took, so it must run once for each successful Logout, after the
// SQL transaction was ended.
void EndTransaction() {
  active->inTransaction = false;
  Connection* c = active;
  active = nullptr;
  c->Release();
}
}  // namespace

bool InTransaction() { return active != nullptr; }

bool Logout(int seconds, std::initializer_list<const Declaration*> files) {
  return Logout(seconds, std::span<const Declaration* const>(files.begin(), files.size()));
}

bool Logout(int seconds, std::span<const Declaration* const> files) {
  ClearError();
  if (active) {
    SetError(kTransactionActive);
    return false;
  }
  Connection* c = nullptr;
  // Every file must open before the transaction begins; the connection of the first carries it for
  // all. An empty list leaves c null.
  for (const Declaration* d : files) {
    Instance* in = OpenInstance(*d);
    if (!in) return false;
    if (FaultFires(Operation::Logout, d->table())) return false;
    if (!c) c = in->conn;
  }
  if (!c) {
    SetError(kFileNotOpen);
    return false;
  }
  // The caller's wait holds for the BEGIN alone: 2 gives 2000 ms, zero or less the default, which
  // is restored right after.
  c->SetBusyMs(seconds > 0 ? seconds * 1000 : kDefaultBusyMs);
  char* err = nullptr;
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at the
  // first write.
  int rc = sqlite3_exec(c->db(), "BEGIN IMMEDIATE", nullptr, nullptr, &err);
  sqlite3_free(err);
  c->SetBusyMs(kDefaultBusyMs);
  if (rc != SQLITE_OK) {
    // The low byte is the primary code, so extended forms such as SQLITE_BUSY_SNAPSHOT count as
    // well.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
      SetError(kTransactionTimedOut, {}, std::to_string(sqlite3_extended_errcode(c->db())), sqlite3_errmsg(c->db()));
      return false;
    }
    return SqlFail(rc, c->db());
  }
  c->Acquire();
  c->inTransaction = true;
  active = c;
  return true;
}

bool Commit() {
  ClearError();
  if (!active) {
    SetError(kFileSystemError, "No Transaction Active");
    return false;
  }
  // Commit faults name no table: the first armed one of any table of this store fires.
  if (FaultFires(Operation::Commit, "")) return false;
  // A failed COMMIT leaves `active` set, so the caller can still roll back.
  if (!active->Exec("COMMIT")) return false;
  EndTransaction();
  return true;
}

void Rollback() {
  ClearError();
  if (!active) return;
  // The result is ignored: SQLite may have rolled back by itself after an error, and the thread's
  // state must be cleared either way.
  sqlite3_exec(active->db(), "ROLLBACK", nullptr, nullptr, nullptr);
  EndTransaction();
}

}  // namespace lrd::store
