/*
 * Adds records together with a mark in the table "_reserved", removes such marks and lists them.
 * AddReserved puts the table's creation, the record and the mark under one savepoint, so a failure
 * of any leaves none of them. Unreserve finds a mark by table name and rowid, and Reserved returns
 * the marks as identities in the form Unreserve takes.
 */
#include "platform/store/reservations.h"

#include "platform/store/error.h"
#include "platform/store/instance.h"
#include "platform/store/position.h"

namespace lrd::store {

using namespace detail;

namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS \"_reserved\" (tbl TEXT NOT NULL, id INTEGER NOT NULL, version INTEGER NOT NULL, "
    "run TEXT NOT NULL, PRIMARY KEY (tbl, id))";

bool Step(Connection& c, sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  return rc == SQLITE_DONE || SqlFail(rc, c.db());
}

bool TableExists(Connection& c, bool* exists) {
  sqlite3_stmt* s = c.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '_reserved'");
  if (!s) return false;
  StmtGuard guard(s);
  const int rc = sqlite3_step(s);
  *exists = rc == SQLITE_ROW;
  return rc == SQLITE_ROW || rc == SQLITE_DONE || SqlFail(rc, c.db());
}

// Gives 0 for a position that cannot be read; DecodePosition accepts positive rowids only, so 0
// cannot be mistaken for a decoded one.
std::int64_t RowidOf(const RecordIdentity& identity) {
  PositionData p;
  return DecodePosition(identity.position, &p) ? p.rowid : 0;
}

}  // namespace

bool AddReserved(const Declaration& d, std::string_view run) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in) return false;
  Connection& c = *in->conn;
  if (!c.Exec("SAVEPOINT reserve")) return false;
  // Add comes before the mark because the rowid and version stored in the mark are read from the
  // instance afterwards.
  bool ok = c.Exec(kCreate) && Add(d);
  if (ok) {
    // Table and rowid are the primary key. SQLite can give the rowid of a deleted record to a new
    // one, and a mark left from the old record is then replaced instead of refusing the insert.
    sqlite3_stmt* s = c.Prepare("INSERT OR REPLACE INTO \"_reserved\" VALUES (?, ?, ?, ?)");
    ok = s != nullptr;
    if (ok) {
      StmtGuard guard(s);
      sqlite3_bind_text(s, 1, d.table().data(), static_cast<int>(d.table().size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(s, 2, in->rowid);
      sqlite3_bind_int64(s, 3, in->version);
      sqlite3_bind_text(s, 4, run.data(), static_cast<int>(run.size()), SQLITE_TRANSIENT);
      ok = Step(c, s);
    }
  }
  if (ok) return c.Exec("RELEASE reserve");
  // The error is kept aside and set again at the end, as the rollback statements may change it.
  const ErrorState e = CurrentError();
  c.Exec("ROLLBACK TO reserve");
  c.Exec("RELEASE reserve");
  // The rollback took the added record away, so the instance must not go on pointing at its rowid.
  in->rowid = 0;
  SetError(e.code, e.text, e.fileCode, e.fileText);
  return false;
}

bool Unreserve(const Declaration& d, const RecordIdentity& identity) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in) return false;
  bool exists = false;
  if (!TableExists(*in->conn, &exists)) return false;
  // Without the table there is no mark to forget, which is success.
  if (!exists) return true;
  sqlite3_stmt* s = in->conn->Prepare("DELETE FROM \"_reserved\" WHERE tbl = ? AND id = ?");
  if (!s) return false;
  StmtGuard guard(s);
  sqlite3_bind_text(s, 1, d.table().data(), static_cast<int>(d.table().size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(s, 2, RowidOf(identity));
  return Step(*in->conn, s);
}

bool Reserved(const Declaration& d, std::vector<ReservedRecord>* out) {
  ClearError();
  out->clear();
  // Goes by the store's path and not through OpenInstance, so the file itself need not be open.
  Connection* c = Connection::For(d.storePath(), {});
  if (!c) {
    // No store yet: nothing was reserved in it.
    if (ErrorCode() != kFileNotFound) return false;
    ClearError();
    return true;
  }
  // Holds the connection until the Release below, which both success and failure reach.
  c->Acquire();
  bool exists = false;
  bool ok = TableExists(*c, &exists);
  if (ok && exists) {
    sqlite3_stmt* s = c->Prepare("SELECT tbl, id, version, run FROM \"_reserved\" ORDER BY tbl, id");
    ok = s != nullptr;
    if (ok) {
      StmtGuard guard(s);
      int rc;
      while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        auto text = [s](int i) {
          const auto* t = sqlite3_column_text(s, i);
          return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        // No key values are given, so the position is the bare rowid, such as "17", with the
        // version as it was when reserved.
        out->push_back({text(0), {EncodePosition(sqlite3_column_int64(s, 1), {}), sqlite3_column_int64(s, 2)}, text(3)});
      }
      ok = rc == SQLITE_DONE || SqlFail(rc, c->db());
    }
  }
  c->Release();
  return ok;
}

}  // namespace lrd::store
