/*
 * Reads a few entries from both ends of every key through its index and compares them with the
 * same values read from the table itself. KeysLookSound stops at the first end that differs or
 * cannot be read. The statements go straight to SQLite and not through Connection, so a failure
 * here sets no error.
 */
#include "platform/store/key_probe.h"

#include <string>
#include <vector>

#include "platform/store/schema.h"

namespace lrd::store::detail {

namespace {

constexpr int kEntriesPerEnd = 8;

// The key's values of the record `id` as the table holds them; false when it has none.
bool RecordValues(sqlite3* db, const std::string& select, sqlite3_int64 id, std::vector<Cell>* values) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, select.c_str(), -1, &s, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_int64(s, 1, id);
  const bool found = sqlite3_step(s) == SQLITE_ROW;
  if (found)
    for (int i = 0; i < sqlite3_column_count(s); ++i) values->push_back(ColumnCell(s, i));
  const bool ok = sqlite3_finalize(s) == SQLITE_OK && found;
  return ok;
}

// One end of one key: its entries against their records.
bool EndLooksSound(sqlite3* db, const Declaration& d, const KeyDef& k, bool forward) {
  std::string columns, order;
  for (std::size_t i = 0; i < k.parts.size(); ++i) {
    const std::string e = KeyExpr(d, k, i);
    columns += ", " + e;
    // Going forward takes the key's declared directions, going backward turns each one round: a
    // descending part is read DESC forward and ascending backward. The rowid turns with them, so
    // LIMIT 8 takes the last entries.
    order += e + (k.parts[i].descending == forward ? " DESC, " : ", ");
  }
  const std::string t = Quote(d.table());
  const std::string cond = OptionalCondition(d, k);
  // INDEXED BY makes the statement fail to prepare when the index is missing or unusable, which
  // counts as damage.
  const std::string fromKey = "SELECT \"_id\"" + columns + " FROM " + t + " INDEXED BY " + Quote(IndexName(d, k)) +
                              (cond.empty() ? "" : " WHERE " + cond) + " ORDER BY " + order + "\"_id\"" +
                              (forward ? "" : " DESC") + " LIMIT " + std::to_string(kEntriesPerEnd);
  // NOT INDEXED keeps the indexes out of this read but still allows the search by rowid. The cut
  // of two characters removes the leading comma and blank.
  const std::string fromRecord = "SELECT " + columns.substr(2) + " FROM " + t + " NOT INDEXED WHERE \"_id\" = ?";
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, fromKey.c_str(), -1, &s, nullptr) != SQLITE_OK) return false;
  bool sound = true;
  int rc;
  while (sound && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::vector<Cell> inKey, inRecord;
    for (int i = 1; i < sqlite3_column_count(s); ++i) inKey.push_back(ColumnCell(s, i));
    sound = RecordValues(db, fromRecord, sqlite3_column_int64(s, 0), &inRecord) && inKey == inRecord;
  }
  if (sound && rc != SQLITE_DONE) sound = false;
  sqlite3_finalize(s);
  return sound;
}

}  // namespace

bool KeysLookSound(Connection& c, const Declaration& d) {
  for (const KeyDef& k : d.keys())
    for (bool forward : {true, false})
      if (!EndLooksSound(c.db(), d, k, forward)) return false;
  return true;
}

}  // namespace lrd::store::detail
