/*
 * Carries out the record operations of a declared file on its SQLite table. The declaration leads
 * to an instance that holds the connection, the current record's row id and version, the reading
 * order and the anchor where sequential reading goes on. Open checks the table before it fills
 * that instance, and Close gives the connection back. Add, Get, Next, Previous and Reget make a
 * record current, which Put and Delete then need. Results travel through the thread's record
 * buffer, and failures through the thread's current error.
 */
#include "platform/store/file.h"

#include <limits>

#include "platform/store/checks.h"
#include "platform/store/error.h"
#include "platform/store/fault.h"
#include "platform/store/instance.h"
#include "platform/store/kept_sums.h"
#include "platform/store/key_format.h"
#include "platform/store/key_probe.h"
#include "platform/store/layout_check.h"
#include "platform/store/position.h"
#include "platform/store/schema.h"

namespace lrd::store {

using namespace detail;

namespace {

// Quoted for use inside SQL text. TableExists binds the bare name as a parameter instead.
constexpr const char* kLayoutTable = "\"_layout\"";

// Runs a statement that returns at most one row; the row's first column or an empty cell.
bool QueryOne(Connection& c, const std::string& sql, const std::vector<Cell>& params, Cell* out, bool* found) {
  sqlite3_stmt* s = c.Prepare(sql);
  if (!s) return false;
  StmtGuard guard(s);
  for (std::size_t i = 0; i < params.size(); ++i) BindCell(s, static_cast<int>(i) + 1, params[i]);
  int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    if (out) *out = ColumnCell(s, 0);
    if (found) *found = true;
    return true;
  }
  if (found) *found = false;
  return rc == SQLITE_DONE || SqlFail(rc, c.db());
}

bool TableExists(Connection& c, const std::string& table, bool* exists) {
  return QueryOne(c, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table}, nullptr, exists);
}

// The integrity check of one table: 46 when an index is damaged, 90 when the table is.
bool CheckIntegrity(Connection& c, const Declaration& d) {
  std::string quoted = "'";
  for (char ch : d.table()) quoted += ch == '\'' ? std::string("''") : std::string(1, ch);
  sqlite3_stmt* s = c.Prepare("PRAGMA integrity_check(" + quoted + "')");
  if (!s) return false;
  StmtGuard guard(s);
  bool indexOnly = true, ok = true;
  std::string first;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::string line = CellText(ColumnCell(s, 0));
    if (line == "ok") continue;
    ok = false;
    if (first.empty()) first = line;
    // One message that does not mention an index is enough to report 90 instead of 46, because
    // rebuilding the keys cannot repair the table's own data.
    if (line.find("index") == std::string::npos) indexOnly = false;
  }
  // The check itself broke off, for example on a lock. That says nothing about damage, so the
  // store is not marked suspect.
  if (rc != SQLITE_DONE) return SqlFail(rc, c.db());
  if (ok) return true;
  MarkSuspect(c.path());
  SetError(indexOnly ? kKeysMustBeRebuilt : kFileSystemError, {}, std::to_string(SQLITE_CORRUPT), first);
  return false;
}

// Each table is checked at its first open while the process uses the store: at once
// where damage was seen or the probe meets it, else in the background.
bool CheckedOnce(Connection& c, const Declaration& d) {
  if (c.Checked(d.table())) return true;
  if (!Suspect(c.path()) && KeysLookSound(c, d)) {
    // Marked before the background check has finished, so further opens do not start another one.
    c.MarkChecked(d.table());
    CheckInBackground(c.path(), d.table());
    return true;
  }
  // A failed check leaves the table unmarked, so the next open checks it again.
  if (!CheckIntegrity(c, d)) return false;
  c.MarkChecked(d.table());
  return true;
}

// Keys of an earlier order are made again before the first read. A file opened for
// reading only is never changed: its open asks for the keys to be rebuilt instead.
bool KeysUpToDate(Connection& c, const Declaration& d) {
  bool earlier = false;
  if (!KeysInEarlierFormat(c, d, &earlier)) return false;
  if (!earlier) return true;
  // This asks the connection, not the open mode: SQLite also falls back to read-only when the file
  // itself is write-protected, and the keys cannot be remade then either.
  if (sqlite3_db_readonly(c.db(), "main") != 1) return RemakeKeys(c, d);
  SetError(kKeysMustBeRebuilt, {}, {}, "the keys were made in an earlier order");
  return false;
}

// The order of the checks matters: a missing table gives 2 before its layout is looked at, and the
// steps that may write, remaking keys and sums, come only after the layout has matched.
bool OpenChecks(Connection& c, const Declaration& d, bool readOnly) {
  bool exists = false;
  if (!TableExists(c, d.table(), &exists)) return false;
  if (!exists) {
    SetError(kFileNotFound);
    return false;
  }
  Cell sig;
  bool found = false;
  bool layoutTable = false;
  // Selecting from a missing _layout table would fail as an SQL error. Asking first leaves `found`
  // false, so such a store is reported as 47.
  if (!TableExists(c, "_layout", &layoutTable)) return false;
  if (layoutTable && !QueryOne(c, std::string("SELECT signature FROM ") + kLayoutTable + " WHERE name = ?", {d.table()},
                               &sig, &found))
    return false;
  if (!found || CellText(sig) != d.Signature()) {
    SetError(kInvalidDeclaration);
    return false;
  }
  if (!StoredLayoutMatches(c, d) || !CheckedOnce(c, d) || !KeysUpToDate(c, d)) return false;
  // A store whose sums cannot be made now (another station holds the lock) still opens:
  // its totals are summed from the records until a later open makes them.
  if (!readOnly && !EnsureKeptSums(c, d)) ClearError();
  return true;
}

// A pending "Recover=" wait applies from the first lock the next open or creation
// meets, also the one met while the connection itself opens.
int TakeRecoverWait(Instance& in) {
  const int ms = in.recoverMs ? in.recoverMs : kDefaultBusyMs;
  in.recoverMs = 0;
  return ms;
}

// `in` is set for the caller as well. A file that is not open fails before the fault check, so it
// does not reach an armed fault.
bool WriteFails(Operation op, const Declaration& d, Instance*& in) {
  in = OpenInstance(d);
  return !in || FaultFires(op, d.table());
}

}  // namespace

bool Open(const Declaration& d, int mode) {
  ClearError();
  Instance& in = InstanceOf(d);
  if (in.open) {
    SetError(kFileAlreadyOpen);
    return false;
  }
  if (FaultFires(Operation::Open, d.table())) return false;
  const int busyMs = TakeRecoverWait(in);
  const bool readOnly = (mode & kAccessMask) == kReadOnly;
  Connection* c = Connection::For(d.storePath(), {.busyMs = busyMs, .readOnly = readOnly, .keepMode = d.usersFile()});
  if (!c) return false;
  // Held during the checks, so that Release on failure closes the connection if no other file or
  // transaction uses it.
  c->Acquire();
  bool ok = OpenChecks(*c, d, readOnly);
  // The thread's other files in this store share the connection, so the special wait ends here
  // whether or not the checks passed.
  c->SetBusyMs(kDefaultBusyMs);
  if (!ok) {
    c->Release();
    return false;
  }
  in.conn = c;
  in.open = true;
  // Row id 0 means that no record is current, and a null order means record order. Both are reset
  // here because an earlier use of the file may have left its own values.
  in.rowid = 0;
  in.order = nullptr;
  in.anchor = {};
  return true;
}

bool Close(const Declaration& d) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in) return false;
  in->open = false;
  in->rowid = 0;
  // The scan must end before Release, which may close and destroy the connection.
  if (in->scanning) in->conn->EndScan();
  in->scanning = false;
  in->conn->Release();
  in->conn = nullptr;
  return true;
}

bool IsOpen(const Declaration& d) { return InstanceOf(d).open; }

// Makes the table, its keys, its sums and its layout row as one unit. The file is not open
// afterwards; a separate Open is needed.
bool Create(const Declaration& d) {
  ClearError();
  Instance& in = InstanceOf(d);
  if (in.open) {
    SetError(kFileAlreadyOpen);
    return false;
  }
  if (FaultFires(Operation::Create, d.table())) return false;
  const int busyMs = TakeRecoverWait(in);
  Connection* c = Connection::For(d.storePath(), {.busyMs = busyMs, .createStore = true, .keepMode = d.usersFile()});
  if (!c) return false;
  c->Acquire();
  // SQLite does not nest BEGIN. Inside a running transaction the statements join it, and its owner
  // decides on commit or rollback.
  bool own = !c->inTransaction;
  // IMMEDIATE takes the write lock at the start, so a wait for another station happens here and
  // not halfway through the statements.
  bool ok = !own || c->Exec("BEGIN IMMEDIATE");
  ok = ok && c->Exec(std::string("CREATE TABLE IF NOT EXISTS ") + kLayoutTable +
                     " (name TEXT PRIMARY KEY, signature TEXT NOT NULL)");
  // After the first failure `ok` stays false and the remaining statements are skipped, which keeps
  // the first error.
  for (const auto& sql : CreateStatements(d)) ok = ok && c->Exec(sql);
  ok = ok && RecordKeyFormat(*c, d);
  ok = ok && RemakeKeptSums(*c, d);
  if (ok) {
    // The name is the primary key of the layout table, so creating a table again replaces its row.
    // OpenChecks compares this signature with the declaration's.
    sqlite3_stmt* s = c->Prepare(std::string("INSERT OR REPLACE INTO ") + kLayoutTable + " VALUES (?, ?)");
    ok = s != nullptr;
    if (ok) {
      StmtGuard guard(s);
      BindCell(s, 1, d.table());
      BindCell(s, 2, d.Signature());
      int rc = sqlite3_step(s);
      ok = rc == SQLITE_DONE || SqlFail(rc, c->db());
    }
  }
  if (own) {
    if (ok) {
      ok = c->Exec("COMMIT");
    } else {
      // The rollback runs through Exec, which can set an error of its own, so the cause of the
      // failure is saved and put back.
      ErrorState e = CurrentError();
      c->Exec("ROLLBACK");
      SetError(e.code, e.text, e.fileCode, e.fileText);
    }
  }
  c->SetBusyMs(kDefaultBusyMs);
  c->Release();
  return ok;
}

// Only the buffer is emptied, memos included. The current record stays current, so a Put after
// this would write the empty values to it.
void Clear(const Declaration& d) {
  void* r = d.buffer();
  for (const auto& f : d.fields()) f.clear(r);
}

bool Add(const Declaration& d) {
  ClearError();
  Instance* in;
  if (WriteFails(Operation::Add, d, in)) return false;
  sqlite3_stmt* s = in->conn->Prepare(InsertSql(d));
  if (!s) return false;
  StmtGuard guard(s);
  std::vector<Cell> cells = StoredCells(d, d.buffer());
  const std::int64_t version = NewVersion();
  // BindFields returns the number of the next free parameter, which takes the version.
  sqlite3_bind_int64(s, BindFields(d, s, cells), version);
  int rc = sqlite3_step(s);
  if (rc != SQLITE_DONE) return SqlFail(rc, in->conn->db());
  // The instance changes only after the insert has succeeded, so a failed Add leaves the previous
  // record current. The anchor is not moved: Next goes on from where reading stood before.
  in->version = version;
  in->rowid = sqlite3_last_insert_rowid(in->conn->db());
  in->stored = std::move(cells);
  in->checkVersion = false;
  in->readOrder = in->order;
  in->readKey = OrderValues(d, in->order);
  return true;
}

namespace {

// The instance whose current record a rewrite or delete acts on; nullptr (with the
// error set) when the write is refused or no record is current.
Instance* CurrentRecordFor(Operation op, const Declaration& d) {
  ClearError();
  Instance* in;
  if (WriteFails(op, d, in)) return nullptr;
  if (!in->rowid) {
    SetError(kEndOfFile);
    return nullptr;
  }
  return in;
}

}  // namespace

bool Put(const Declaration& d) {
  Instance* in = CurrentRecordFor(Operation::Put, d);
  if (!in) return false;
  std::vector<Cell> cells = StoredCells(d, d.buffer());
  // Only columns that differ from the cells last read or written are marked. With three fields and
  // a new second one this is false, true, false. If there are no comparable stored cells, all
  // columns count as changed.
  std::vector<bool> changed(cells.size(), true);
  if (in->stored.size() == cells.size())
    for (std::size_t f = 0; f < cells.size(); ++f) changed[f] = cells[f] != in->stored[f];
  sqlite3_stmt* s = in->conn->Prepare(UpdateSql(d, changed, in->checkVersion));
  if (!s) return false;
  StmtGuard guard(s);
  const std::int64_t version = NextVersion(in->version);
  // The parameters follow the order of the SQL text: changed fields, new version, row id and, only
  // when the version is checked, the old version.
  int i = BindFields(d, s, cells, &changed);
  sqlite3_bind_int64(s, i++, version);
  sqlite3_bind_int64(s, i++, in->rowid);
  if (in->checkVersion) sqlite3_bind_int64(s, i, in->version);
  int rc = sqlite3_step(s);
  if (rc != SQLITE_DONE) return SqlFail(rc, in->conn->db());
  // No row matched. With the version check the record was changed or deleted elsewhere, which
  // gives 89; without it the row is gone, which gives 33.
  if (sqlite3_changes(in->conn->db()) == 0) {
    SetError(in->checkVersion ? kChangedByAnotherStation : kEndOfFile);
    return false;
  }
  // Keeping the new version and cells lets another Put follow without reading the record again.
  in->version = version;
  in->checkVersion = false;
  in->stored = std::move(cells);
  return true;
}

bool Delete(const Declaration& d) {
  Instance* in = CurrentRecordFor(Operation::Delete, d);
  if (!in) return false;
  std::string sql = "DELETE FROM " + Quote(d.table()) + " WHERE \"_id\" = ?";
  if (in->checkVersion) sql += " AND \"_version\" = ?";
  sqlite3_stmt* s = in->conn->Prepare(sql);
  if (!s) return false;
  StmtGuard guard(s);
  sqlite3_bind_int64(s, 1, in->rowid);
  if (in->checkVersion) sqlite3_bind_int64(s, 2, in->version);
  int rc = sqlite3_step(s);
  if (rc != SQLITE_DONE) return SqlFail(rc, in->conn->db());
  if (sqlite3_changes(in->conn->db()) == 0) {
    SetError(in->checkVersion ? kChangedByAnotherStation : kEndOfFile);
    return false;
  }
  // A second Delete or a Put now gives 33. The anchor stays, so a loop can delete the record it
  // has just read and go on with Next.
  in->rowid = 0;
  in->checkVersion = false;
  return true;
}

bool Get(const Declaration& d, const KeyDef& key) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in || FaultFires(Operation::Get, d.table())) return false;
  // The SQL text is built once per key and found by the key's address, so `key` must be the
  // declaration's own object and not a temporary copy.
  std::string& sql = in->getSql[&key];
  if (sql.empty()) sql = KeyLookupSql(d, key, SelectList(d));
  sqlite3_stmt* s = in->conn->Prepare(sql);
  if (!s) return false;
  StmtGuard guard(s);
  auto vals = KeyValues(d, key, d.buffer());
  for (std::size_t i = 0; i < vals.size(); ++i) BindCell(s, static_cast<int>(i) + 1, vals[i]);
  int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) {
    SetError(kRecordNotFound);
    return false;
  }
  if (rc != SQLITE_ROW) return SqlFail(rc, in->conn->db());
  TakeRow(d, *in, s);
  in->order = &key;
  // TakeRow has to run first, since the anchor uses the row id it sets. A following Next then
  // reads the record after this one in the key's order.
  in->anchor = {true, vals, in->rowid, Anchor::After};
  in->readOrder = &key;
  in->readKey = vals;
  return true;
}

// Sets only where reading starts; no record is read, and the current record remains the one Put
// and Delete act on. With `fromBuffer` the anchor holds the buffer's key values and row id 0, so
// it stands at a value and not at a certain record.
static bool SetSequence(const Declaration& d, const KeyDef* key, bool fromBuffer) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in) return false;
  in->order = key;
  in->anchor = {};
  if (fromBuffer) in->anchor = {true, OrderValues(d, key), 0, Anchor::AtValue};
  return true;
}

bool SetOrder(const Declaration& d, const KeyDef& key) { return SetSequence(d, &key, false); }
bool SetOrderFrom(const Declaration& d, const KeyDef& key) { return SetSequence(d, &key, true); }
bool SetRecordOrder(const Declaration& d) { return SetSequence(d, nullptr, false); }

static bool Read(const Declaration& d, bool forward) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in || FaultFires(forward ? Operation::Next : Operation::Previous, d.table())) return false;
  return Step(d, *in, in->order, in->anchor, forward);
}

bool Next(const Declaration& d) { return Read(d, true); }
bool Previous(const Declaration& d) { return Read(d, false); }

std::string Position(const Declaration& d) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in) return {};
  if (!in->rowid) {
    SetError(kEndOfFile);
    return {};
  }
  // Uses the key values kept when the record was read or added, so later edits in the buffer do
  // not alter the position. PositionIn takes them from the buffer instead.
  return EncodePosition(in->rowid, in->readKey);
}

namespace {

// The record of a position into the buffer; with `version`, only while it has that version.
bool RegetRow(const Declaration& d, std::string_view position, const std::int64_t* version) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in || FaultFires(Operation::Reget, d.table())) return false;
  PositionData p;
  if (!DecodePosition(position, &p)) {
    SetError(kRecordNotFound);
    return false;
  }
  ReadRow row;
  if (!ReadById(d, *in, in->order, p.rowid, &row)) return false;
  // The row is still apart from the buffer here, so a record with another version is refused with
  // 35 before TakeRow makes it current.
  if (version && row.version != *version) {
    SetError(kRecordNotFound);
    return false;
  }
  TakeRow(d, *in, in->order, row, in->anchor);
  return true;
}

}  // namespace

bool Reget(const Declaration& d, std::string_view position) { return RegetRow(d, position, nullptr); }

bool Reget(const Declaration& d, const RecordIdentity& identity) {
  return RegetRow(d, identity.position, &identity.version);
}

std::string PositionIn(const Declaration& d, const KeyDef& key) {
  const Instance& in = InstanceOf(d);
  return in.rowid ? EncodePosition(in.rowid, OrderValues(d, &key)) : std::string();
}

std::int64_t Version(const Declaration& d) {
  const Instance& in = InstanceOf(d);
  return in.rowid ? in.version : 0;
}

// If there is no current record, the result is empty and the error set by Position remains.
RecordIdentity Identity(const Declaration& d) {
  std::string position = Position(d);
  if (position.empty()) return {};
  return {std::move(position), InstanceOf(d).version};
}

// Moves the anchor only; the buffer keeps its contents until the next read.
bool ResetTo(const Declaration& d, std::string_view position) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in) return false;
  PositionData p;
  if (!DecodePosition(position, &p) || !AnchorAt(d, *in, in->order, p.rowid, p.vals, &in->anchor)) {
    // An error already set is kept, and 35 is filled in only when there is none.
    if (ErrorCode() == kOk) SetError(kRecordNotFound);
    return false;
  }
  return true;
}

void Watch(const Declaration& d) { InstanceOf(d).watchNext = true; }

// 0 stands for an empty table and for a failure alike; the current error tells them apart.
std::int64_t Records(const Declaration& d) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in) return 0;
  Cell n;
  if (!QueryOne(*in->conn, "SELECT count(*) FROM " + Quote(d.table()), {}, &n, nullptr)) return 0;
  return CellInt(n);
}

std::int64_t Bytes(const Declaration& d) {
  ClearError();
  Instance* in = OpenInstance(d);
  if (!in) return 0;
  std::string sum = "count(*) * " + std::to_string(d.recordBytes());
  for (const auto& f : d.fields())
    if (f.IsMemo()) sum += " + coalesce(sum(length(CAST(" + Column(f) + " AS BLOB))), 0)";
  Cell n;
  if (!QueryOne(*in->conn, "SELECT " + sum + " FROM " + Quote(d.table()), {}, &n, nullptr)) return 0;
  return CellInt(n);
}

std::int64_t BytesRead(const Declaration& d) { return InstanceOf(d).lastBytes; }

// Works without the file being open. Keys of an earlier order are remade first, then REINDEX
// builds the indexes from the table's rows, and the integrity check at the end shows whether the
// table itself is sound.
bool Build(const Declaration& d) {
  ClearError();
  if (FaultFires(Operation::Build, d.table())) return false;
  Connection* c = Connection::For(d.storePath(), {.keepMode = d.usersFile()});
  if (!c) return false;
  c->Acquire();
  bool earlier = false;
  bool ok = KeysInEarlierFormat(*c, d, &earlier) && (!earlier || RemakeKeys(*c, d)) &&
            c->Exec("REINDEX " + Quote(d.table())) && CheckIntegrity(*c, d);
  // The kept sums are made again from the records with the keys.
  if (ok && KeepsSums(d)) {
    const bool own = !c->inTransaction;
    ok = (!own || c->Exec("BEGIN IMMEDIATE")) && RemakeKeptSums(*c, d) && (!own || c->Exec("COMMIT"));
    if (!ok && own) {
      // If BEGIN was what failed, the ROLLBACK fails too, so the first error is saved and
      // restored.
      const ErrorState e = CurrentError();
      c->Exec("ROLLBACK");
      SetError(e.code, e.text, e.fileCode, e.fileText);
    }
  }
  c->Release();
  return ok;
}

std::string Send(const Declaration& d, std::string_view command) {
  ClearError();
  constexpr std::string_view recover = "recover=";
  std::string lower(command);
  for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (lower.rfind(recover, 0) == 0) {
    int seconds = std::atoi(lower.c_str() + recover.size());
    // "Recover=5" gives 5000 ms and "Recover=90" is held to 60000. Zero, a negative number or text
    // without digits changes nothing.
    if (seconds > 0) InstanceOf(d).recoverMs = std::min(seconds, 60) * 1000;
  }
  Instance& in = InstanceOf(d);
  const bool on = lower == "quickscan=on";
  // Acts only on a change of state, so a repeated "QUICKSCAN=on" starts one scan and each
  // BeginScan gets one EndScan, here or in Close. Unknown commands are ignored without an error.
  if (in.open && in.scanning != on && (on || lower == "quickscan=off")) {
    in.scanning = on;
    if (on) in.conn->BeginScan();
    else in.conn->EndScan();
  }
  return {};
}

}  // namespace lrd::store
