#include "platform/store/kept_sums.h"

#include <vector>

#include "platform/store/error.h"
#include "platform/store/schema.h"

namespace lrd::store::detail {

namespace {

// Rows of the sums table: "*" every record, "k:KEY" the records an optional key holds,
// "g:value" the records of one group value (gone when its last record goes).
constexpr const char* kAll = "'*'";

std::string SumsTable(const Declaration& d) { return Quote("_sums_" + d.table()); }
std::string TriggerName(const Declaration& d, const char* on) { return Quote("_sums_" + d.table() + "_" + on); }

std::string Literal(const std::string& text) {
  std::string q = "'";
  for (char ch : text) q += ch == '\'' ? std::string("''") : std::string(1, ch);
  return q + "'";
}

// Each amount counts in whole cents, as the aggregate over the records rounds it.
std::string Cents(const Declaration& d, const std::string& row) {
  return "CAST(ROUND(" + row + Column(*d.field(d.sums().amount)) + " * 100) AS INTEGER)";
}

std::string GroupRow(const Declaration& d, const std::string& row) {
  return "'g:' || " + row + Column(*d.field(d.sums().group));
}

// The optional key's condition over a row ("NEW." or "OLD."), or over the table ("").
std::string Holds(const Declaration& d, const KeyDef& k, const std::string& row) {
  std::string s = "(";
  for (std::size_t i = 0; i < k.parts.size(); ++i) {
    const FieldDef& f = d.fields()[k.fieldIndex[i]];
    s += (i ? " OR " : "") + row + Column(f) + (f.type == FieldType::String ? " <> ''" : " <> 0");
  }
  return s + ")";
}

std::vector<const KeyDef*> OptionalKeys(const Declaration& d) {
  std::vector<const KeyDef*> keys;
  for (const KeyDef& k : d.keys())
    if (k.optional()) keys.push_back(&k);
  return keys;
}

// The statements a trigger body adds a row's amount with (`sign` "+") or takes it out ("-").
std::string Body(const Declaration& d, const std::string& row, const char* sign) {
  const std::string s = SumsTable(d), c = Cents(d, row);
  const std::string set = " SET cents = cents " + std::string(sign) + " " + c + ", n = n " + sign + " 1";
  std::string body = "UPDATE " + s + set + " WHERE grp = " + kAll + ";";
  for (const KeyDef* k : OptionalKeys(d))
    body += "UPDATE " + s + set + " WHERE grp = " + Literal("k:" + k->name) + " AND " + Holds(d, *k, row) + ";";
  if (d.sums().group.empty()) return body;
  const std::string g = GroupRow(d, row);
  if (*sign == '+')
    return body + "INSERT INTO " + s + " (grp, cents, n) VALUES (" + g + ", " + c +
           ", 1) ON CONFLICT (grp) DO UPDATE SET cents = cents + excluded.cents, n = n + 1;";
  return body + "UPDATE " + s + set + " WHERE grp = " + g + ";DELETE FROM " + s + " WHERE grp = " + g + " AND n = 0;";
}

// A rewrite moves the record's amount only between the sums it leaves and enters, and
// only where its amount or its place changed: a category rename touches two groups.
std::string UpdateBody(const Declaration& d) {
  const std::string s = SumsTable(d), oc = Cents(d, "OLD."), nc = Cents(d, "NEW.");
  std::string body = "UPDATE " + s + " SET cents = cents - " + oc + " + " + nc + " WHERE grp = " + kAll + " AND " + oc +
                     " <> " + nc + ";";
  for (const KeyDef* k : OptionalKeys(d)) {
    const std::string was = Holds(d, *k, "OLD."), is = Holds(d, *k, "NEW.");
    body += "UPDATE " + s + " SET cents = cents - (CASE WHEN " + was + " THEN " + oc + " ELSE 0 END) + (CASE WHEN " +
            is + " THEN " + nc + " ELSE 0 END), n = n - " + was + " + " + is + " WHERE grp = " +
            Literal("k:" + k->name) + " AND (" + was + " <> " + is + " OR (" + is + " AND " + oc + " <> " + nc + "));";
  }
  if (d.sums().group.empty()) return body;
  const std::string g = Column(*d.field(d.sums().group));
  const std::string moved = "(OLD." + g + " IS NOT NEW." + g + " OR " + oc + " <> " + nc + ")";
  const std::string from = GroupRow(d, "OLD."), to = GroupRow(d, "NEW.");
  return body + "UPDATE " + s + " SET cents = cents - " + oc + ", n = n - 1 WHERE grp = " + from + " AND " + moved +
         ";DELETE FROM " + s + " WHERE grp = " + from + " AND n = 0;INSERT INTO " + s + " (grp, cents, n) SELECT " + to +
         ", " + nc + ", 1 WHERE " + moved + " ON CONFLICT (grp) DO UPDATE SET cents = cents + excluded.cents, n = n + 1;";
}

// The fields whose change moves a record between sums.
std::string WatchedColumns(const Declaration& d) {
  std::vector<std::size_t> fields{static_cast<std::size_t>(d.fieldIndex(d.sums().amount))};
  if (!d.sums().group.empty()) fields.push_back(static_cast<std::size_t>(d.fieldIndex(d.sums().group)));
  for (const KeyDef* k : OptionalKeys(d)) fields.insert(fields.end(), k->fieldIndex.begin(), k->fieldIndex.end());
  std::string s;
  std::vector<bool> seen(d.fields().size(), false);
  for (std::size_t f : fields) {
    if (seen[f]) continue;
    seen[f] = true;
    s += (s.empty() ? "" : ", ") + Column(d.fields()[f]);
  }
  return s;
}

std::vector<std::string> RemakeStatements(const Declaration& d) {
  const std::string s = SumsTable(d), t = Quote(d.table()), c = Cents(d, "");
  std::vector<std::string> out{"DROP TABLE IF EXISTS " + s,
                               "CREATE TABLE " + s + " (grp TEXT PRIMARY KEY, cents INTEGER NOT NULL, n INTEGER NOT NULL)",
                               "INSERT INTO " + s + " SELECT " + kAll + ", coalesce(sum(" + c + "), 0), count(*) FROM " + t};
  for (const KeyDef* k : OptionalKeys(d))
    out.push_back("INSERT INTO " + s + " SELECT " + Literal("k:" + k->name) + ", coalesce(sum(" + c + "), 0), count(*) FROM " +
                  t + " WHERE " + Holds(d, *k, ""));
  if (!d.sums().group.empty())
    out.push_back("INSERT INTO " + s + " SELECT " + GroupRow(d, "") + ", sum(" + c + "), count(*) FROM " + t +
                  " GROUP BY 1");
  for (const char* on : {"insert", "delete", "update"}) out.push_back("DROP TRIGGER IF EXISTS " + TriggerName(d, on));
  out.push_back("CREATE TRIGGER " + TriggerName(d, "insert") + " AFTER INSERT ON " + t + " BEGIN " + Body(d, "NEW.", "+") +
                " END");
  out.push_back("CREATE TRIGGER " + TriggerName(d, "delete") + " AFTER DELETE ON " + t + " BEGIN " + Body(d, "OLD.", "-") +
                " END");
  out.push_back("CREATE TRIGGER " + TriggerName(d, "update") + " AFTER UPDATE OF " + WatchedColumns(d) + " ON " + t +
                " BEGIN " + UpdateBody(d) + " END");
  return out;
}

// Whether the sums table and its triggers are there as this declaration makes them: a
// store whose sums were made for other fields has them made again.
bool Present(Connection& c, const Declaration& d, bool* present) {
  const std::vector<std::string> made = RemakeStatements(d);
  const std::string expected[] = {made[1], made[made.size() - 3], made[made.size() - 2], made[made.size() - 1]};
  const std::string names[] = {"_sums_" + d.table(), "_sums_" + d.table() + "_insert", "_sums_" + d.table() + "_delete",
                               "_sums_" + d.table() + "_update"};
  sqlite3_stmt* s = c.Prepare("SELECT name, sql FROM sqlite_master WHERE name IN (?, ?, ?, ?)");
  if (!s) return false;
  StmtGuard guard(s);
  for (int i = 0; i < 4; ++i) BindCell(s, i + 1, names[i]);
  int found = 0, rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const std::string name = CellText(ColumnCell(s, 0)), sql = CellText(ColumnCell(s, 1));
    for (int i = 0; i < 4; ++i) found += name == names[i] && sql == expected[i];
  }
  if (rc != SQLITE_DONE) return SqlFail(rc, c.db());
  *present = found == 4;
  return true;
}

}  // namespace

bool KeepsSums(const Declaration& d) { return !d.sums().amount.empty(); }

bool RemakeKeptSums(Connection& c, const Declaration& d) {
  if (!KeepsSums(d)) return true;
  for (const std::string& sql : RemakeStatements(d))
    if (!c.Exec(sql)) return false;
  return true;
}

bool EnsureKeptSums(Connection& c, const Declaration& d) {
  bool present = false;
  if (!KeepsSums(d) || !Present(c, d, &present)) return KeepsSums(d) ? false : true;
  if (present || c.inTransaction) return true;
  if (!c.Exec("BEGIN IMMEDIATE")) return false;
  // Another station may have made them while this one waited for the lock.
  if (!Present(c, d, &present) || (!present && !RemakeKeptSums(c, d))) {
    const ErrorState e = CurrentError();
    c.Exec("ROLLBACK");
    SetError(e.code, e.text, e.fileCode, e.fileText);
    return false;
  }
  return c.Exec("COMMIT");
}

std::optional<bool> LookUpKeptSum(Connection& c, const Declaration& d, const KeptSumOf& of, std::int64_t* cents) {
  if (!KeepsSums(d) || (of.groupUpper && d.sums().group.empty())) return std::nullopt;
  const KeyDef* key = of.key && of.key->optional() ? of.key : nullptr;
  if (of.groupUpper && key) {
    // Within one group only the group's own optional key is known: it holds every
    // record of a group value that is not blank.
    const int group = d.fieldIndex(d.sums().group);
    if (key->fieldIndex.size() != 1 || key->fieldIndex.front() != static_cast<std::size_t>(group) || of.groupUpper->empty())
      return std::nullopt;
  }
  bool present = false;
  if (!Present(c, d, &present)) return false;
  if (!present) return std::nullopt;
  const std::string s = SumsTable(d);
  sqlite3_stmt* st = c.Prepare(
      of.groupUpper ? "SELECT coalesce(sum(cents), 0) FROM " + s + " WHERE grp >= 'g:' AND grp < 'g;' AND lrd_upper(substr(grp, 3)) = ?"
                    : "SELECT coalesce(sum(cents), 0) FROM " + s + " WHERE grp = ?");
  if (!st) return false;
  StmtGuard guard(st);
  BindCell(st, 1, of.groupUpper ? *of.groupUpper : key ? "k:" + key->name : std::string("*"));
  const int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) return SqlFail(rc, c.db());
  *cents = sqlite3_column_int64(st, 0);
  return true;
}

}  // namespace lrd::store::detail
