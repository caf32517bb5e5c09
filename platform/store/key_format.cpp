/*
 * Keeps a note, per table, of the order its shadow columns were made in, and makes them again when
 * that order is no longer the current one. KeysInEarlierFormat compares the noted text with
 * text::NoCaseOrderVersion. RemakeKeys then rewrites the shadows, builds their indexes anew and
 * notes the current order. It does so under one savepoint, so keys and note change together or not
 * at all.
 */
#include "platform/store/key_format.h"

#include "platform/store/error.h"
#include "platform/store/schema.h"
#include "platform/text/collation.h"

namespace lrd::store::detail {

namespace {

constexpr const char* kFormatTable = "\"_keys\"";

bool HasShadows(const Declaration& d) {
  for (std::size_t f = 0; f < d.fields().size(); ++f)
    if (HasShadow(d, f)) return true;
  return false;
}

bool Step(Connection& c, sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  return rc == SQLITE_DONE || rc == SQLITE_ROW || SqlFail(rc, c.db());
}

// The recorded format of the table's keys; empty when none is (a store of the code-point
// order, which had no record of it).
bool StoredFormat(Connection& c, const Declaration& d, std::string* format) {
  format->clear();
  // The table is looked for first, since a SELECT from a missing table would already fail in
  // Prepare and count as an error.
  sqlite3_stmt* s = c.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '_keys'");
  if (!s) return false;
  {
    // The block ends this guard before s is given the second statement.
    StmtGuard guard(s);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return SqlFail(rc, c.db());
  }
  s = c.Prepare(std::string("SELECT format FROM ") + kFormatTable + " WHERE name = ?");
  if (!s) return false;
  StmtGuard guard(s);
  BindCell(s, 1, d.table());
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) *format = CellText(ColumnCell(s, 0));
  return rc == SQLITE_ROW || rc == SQLITE_DONE || SqlFail(rc, c.db());
}

// The shadows made again from their fields, under indexes dropped first: a key the new
// order finds equal to another would otherwise refuse the rewrite half-way.
bool RemakeShadowsAndIndexes(Connection& c, const Declaration& d) {
  for (const auto& k : d.keys())
    if (k.noCase() && !c.Exec("DROP INDEX IF EXISTS " + Quote(IndexName(d, k)))) return false;
  // Builds one assignment per shadowed field: a field Name gives "_nc_Name" = lrd_upper("Name").
  // The table must have at least one shadow, because UPDATE with an empty SET list is not valid
  // SQL; KeysInEarlierFormat sets its flag only for such tables.
  std::string set;
  for (std::size_t f = 0; f < d.fields().size(); ++f) {
    const FieldDef& field = d.fields()[f];
    if (HasShadow(d, f)) set += (set.empty() ? "" : ", ") + ShadowColumn(field) + " = lrd_upper(" + Column(field) + ")";
  }
  if (!c.Exec("UPDATE " + Quote(d.table()) + " SET " + set)) return false;
  for (const auto& k : d.keys())
    if (k.noCase() && !c.Exec(CreateIndexStatement(d, k))) return false;
  return RecordKeyFormat(c, d);
}

}  // namespace

bool RecordKeyFormat(Connection& c, const Declaration& d) {
  if (!c.Exec(std::string("CREATE TABLE IF NOT EXISTS ") + kFormatTable +
              " (name TEXT PRIMARY KEY, format TEXT NOT NULL)"))
    return false;
  // The table name is the primary key, so a second note for the same table replaces the first.
  sqlite3_stmt* s = c.Prepare(std::string("INSERT OR REPLACE INTO ") + kFormatTable + " VALUES (?, ?)");
  if (!s) return false;
  StmtGuard guard(s);
  BindCell(s, 1, d.table());
  BindCell(s, 2, text::NoCaseOrderVersion());
  return Step(c, s);
}

bool KeysInEarlierFormat(Connection& c, const Declaration& d, bool* earlier) {
  *earlier = false;
  if (!HasShadows(d)) return true;
  std::string format;
  if (!StoredFormat(c, d, &format)) return false;
  *earlier = format != text::NoCaseOrderVersion();
  return true;
}

bool RemakeKeys(Connection& c, const Declaration& d) {
  if (sqlite3_db_readonly(c.db(), "main") == 1) {
    SetError(kKeysMustBeRebuilt, {}, {}, "the keys are in an earlier order and the file is read-only");
    return false;
  }
  // A savepoint works inside the caller's transaction as well as outside any.
  if (!c.Exec("SAVEPOINT lrd_keys")) return false;
  if (RemakeShadowsAndIndexes(c, d)) return c.Exec("RELEASE lrd_keys");
  // The error is copied before the rollback, whose own statements could change it.
  const ErrorState e = CurrentError();
  // ROLLBACK TO undoes the work but leaves the savepoint open; RELEASE then removes it, so the
  // caller's transaction goes on as before.
  c.Exec("ROLLBACK TO lrd_keys");
  c.Exec("RELEASE lrd_keys");
  // A duplicate here comes from building a unique index in the new order, so it is reported as
  // keys to be rebuilt; other errors keep their code.
  SetError(e.code == kDuplicateKey ? kKeysMustBeRebuilt : e.code, e.text, e.fileCode, e.fileText);
  return false;
}

}  // namespace lrd::store::detail
