/*
 * Turns a declaration into the SQL for its table, indexes, lookups and writes, and moves values
 * between records, cells and statements. A string field used in a case-insensitive key gets a
 * second column, its shadow, holding the comparison text; such keys index and search the shadow
 * instead of the field. The SQL builders and the binding functions walk the fields in the same
 * order, each shadow straight after its field. A change to that order on one side must be made on
 * the other, or values land in the wrong columns.
 */
#include "platform/store/schema.h"

#include <sqlite3.h>

#include "platform/store/file.h"
#include "platform/store/names.h"

namespace lrd::store::detail {

// Doubles quotes inside the name, so a"b becomes "a""b" and stays one identifier.
std::string Quote(const std::string& identifier) {
  std::string q = "\"";
  for (char c : identifier) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string Column(const FieldDef& f) { return Quote(f.name); }
std::string ShadowColumn(const FieldDef& f) { return Quote("_nc_" + f.name); }

// One shadow serves all case-insensitive keys that use the field.
bool HasShadow(const Declaration& d, std::size_t field) {
  if (d.fields()[field].type != FieldType::String) return false;
  for (const auto& k : d.keys())
    if (k.noCase())
      for (auto i : k.fieldIndex)
        if (i == field) return true;
  return false;
}

// Asks about one key, where HasShadow asks about the field: a case-sensitive key on a field that
// has a shadow still uses the plain column.
static bool ShadowOf(const Declaration& d, const KeyDef& k, std::size_t part) {
  return k.noCase() && d.fields()[k.fieldIndex[part]].type == FieldType::String;
}

std::string KeyExpr(const Declaration& d, const KeyDef& k, std::size_t part) {
  const auto& f = d.fields()[k.fieldIndex[part]];
  return ShadowOf(d, k, part) ? ShadowColumn(f) : Column(f);
}

// Strings lose their trailing blanks before they are stored or compared; memos and other types
// pass as they are.
static Cell StoredCell(const FieldDef& f, const void* record) {
  Cell c = f.read(record);
  if (f.type == FieldType::String) return std::string(Trimmed(CellText(c)));
  return c;
}

// Counterpart of KeyExpr: that names the column, this makes the value to compare with it. Both
// must choose the shadow by the same test, or a search would compare plain text with sort keys.
Cell KeyValueOfCell(const Declaration& d, const KeyDef& k, std::size_t part, const Cell& stored) {
  if (ShadowOf(d, k, part)) return NoCaseText(CellText(stored));
  return stored;
}

Cell KeyValue(const Declaration& d, const KeyDef& k, std::size_t part, const void* record) {
  return KeyValueOfCell(d, k, part, StoredCell(d.fields()[k.fieldIndex[part]], record));
}

std::vector<Cell> KeyValues(const Declaration& d, const KeyDef& k, const void* record) {
  std::vector<Cell> v;
  for (std::size_t i = 0; i < k.parts.size(); ++i) v.push_back(KeyValue(d, k, i, record));
  return v;
}

// A record belongs to an optional key as soon as one part is filled. For a string Name and a
// number Nr the result is ("Name" <> '' OR "Nr" <> 0), so a record with '' and 5 is in the key and
// one with '' and 0 is not.
std::string OptionalCondition(const Declaration& d, const KeyDef& k) {
  if (!k.optional()) return {};
  std::string s = "(";
  for (std::size_t i = 0; i < k.parts.size(); ++i) {
    const auto& f = d.fields()[k.fieldIndex[i]];
    if (i) s += " OR ";
    s += Column(f) + (f.type == FieldType::String ? " <> ''" : " <> 0");
  }
  return s + ")";
}

static const char* SqlType(FieldType t) {
  switch (t) {
    case FieldType::String:
    case FieldType::Memo: return "TEXT";
    case FieldType::Blob: return "BLOB";
    case FieldType::Real:
    case FieldType::Decimal: return "REAL";
    default: return "INTEGER";
  }
}

static const char* SqlDefault(FieldType t) {
  switch (t) {
    case FieldType::String:
    case FieldType::Memo: return "''";
    case FieldType::Blob: return "x''";
    default: return "0";
  }
}

std::vector<TableColumn> TableColumns(const Declaration& d) {
  std::vector<TableColumn> cols{{"_id", "INTEGER", {}}, {"_version", "INTEGER", "1"}};
  for (std::size_t i = 0; i < d.fields().size(); ++i) {
    const auto& f = d.fields()[i];
    cols.push_back({f.name, SqlType(f.type), SqlDefault(f.type)});
    if (HasShadow(d, i)) cols.push_back({"_nc_" + f.name, "TEXT", "''"});
  }
  return cols;
}

std::string IndexName(const Declaration& d, const KeyDef& k) { return d.table() + "_" + k.name; }

// The statements must run in this order, and the first one drops an existing table with all its
// records.
std::vector<std::string> CreateStatements(const Declaration& d) {
  const std::string t = Quote(d.table());
  std::string create = "CREATE TABLE " + t + " (";
  bool first = true;
  for (const auto& c : TableColumns(d)) {
    create += (first ? "" : ", ") + Quote(c.name) + " " + c.type;
    // INTEGER PRIMARY KEY makes _id the rowid itself, so SQLite assigns it when an insert leaves
    // it out.
    create += c.name == "_id" ? " PRIMARY KEY" : " NOT NULL DEFAULT " + c.defaultValue;
    first = false;
  }
  std::vector<std::string> out{"DROP TABLE IF EXISTS " + t, create + ")"};
  for (const auto& k : d.keys()) out.push_back(CreateIndexStatement(d, k));
  return out;
}

std::string CreateIndexStatement(const Declaration& d, const KeyDef& k) {
  // The rowid ends every SQLite index, so equal values stay in insertion order.
  std::string s = std::string("CREATE ") + (k.unique() ? "UNIQUE " : "") + "INDEX " + Quote(IndexName(d, k)) +
                  " ON " + Quote(d.table()) + " (";
  for (std::size_t i = 0; i < k.parts.size(); ++i)
    s += (i ? ", " : "") + KeyExpr(d, k, i) + (k.parts[i].descending ? " DESC" : "");
  s += ")";
  // The condition makes the index partial: a unique optional key then lets many records have it
  // empty.
  if (auto cond = OptionalCondition(d, k); !cond.empty()) s += " WHERE " + cond;
  return s;
}

// Readers of this list find the rowid in column 0, the version in column 1 and the first field in
// column 2.
std::string SelectList(const Declaration& d) {
  std::string s = "\"_id\", \"_version\"";
  for (const auto& f : d.fields()) s += ", " + Column(f);
  return s;
}

std::string KeyLookupSql(const Declaration& d, const KeyDef& k, const std::string& columns) {
  std::string where;
  for (std::size_t i = 0; i < k.parts.size(); ++i) where += (i ? " AND " : "") + KeyExpr(d, k, i) + " = ?";
  // SQLite uses a partial index only when the query implies its condition, so the condition is
  // repeated here. A lookup of an optional key with all parts empty therefore finds nothing.
  if (auto cond = OptionalCondition(d, k); !cond.empty()) where += " AND " + cond;
  return "SELECT " + columns + " FROM " + Quote(d.table()) + " WHERE " + where + " ORDER BY \"_id\" LIMIT 1";
}

static std::vector<std::string> WrittenColumns(const Declaration& d) {
  std::vector<std::string> cols;
  for (std::size_t i = 0; i < d.fields().size(); ++i) {
    cols.push_back(Column(d.fields()[i]));
    if (HasShadow(d, i)) cols.push_back(ShadowColumn(d.fields()[i]));
  }
  return cols;
}

std::int64_t NewVersion() {
  std::int64_t v = 0;
  sqlite3_randomness(sizeof v, &v);
  // The mask is 2^62 - 1, so the result lies between 1 and 2^62 and is never zero or negative.
  return (v & 4611686018427387903) + 1;
}

std::int64_t NextVersion(std::int64_t previous) {
  for (;;) {
    // Bits outside kVersionState are carried over from the previous version and those inside are
    // drawn anew, until the result is positive and differs from the previous one.
    const std::int64_t v = (previous & ~kVersionState) | (NewVersion() & kVersionState);
    if (v != previous && v > 0) return v;
  }
}

// The version's mark comes last, at the number BindFields returns. With Name (shadowed) and Nr,
// marks 1 to 3 are Name, its shadow and Nr, and BindFields returns 4 for the version.
std::string InsertSql(const Declaration& d) {
  auto cols = WrittenColumns(d);
  std::string names, marks;
  for (std::size_t i = 0; i < cols.size(); ++i) {
    names += cols[i] + ", ";
    marks += "?, ";
  }
  return "INSERT INTO " + Quote(d.table()) + " (" + names + "\"_version\") VALUES (" + marks + "?)";
}

// The marks are the changed fields with their shadows, then the new version, the rowid and, if
// checked, the old version. With the check, a record rewritten meanwhile matches no row, so the
// statement succeeds without changing anything.
std::string UpdateSql(const Declaration& d, const std::vector<bool>& changed, bool checkVersion) {
  std::string s = "UPDATE " + Quote(d.table()) + " SET ";
  for (std::size_t i = 0; i < d.fields().size(); ++i) {
    if (!changed[i]) continue;
    s += Column(d.fields()[i]) + " = ?, ";
    if (HasShadow(d, i)) s += ShadowColumn(d.fields()[i]) + " = ?, ";
  }
  s += "\"_version\" = ? WHERE \"_id\" = ?";
  if (checkVersion) s += " AND \"_version\" = ?";
  return s;
}

int BindCell(sqlite3_stmt* s, int i, const Cell& c) {
  if (auto* v = std::get_if<std::int64_t>(&c)) return sqlite3_bind_int64(s, i, *v);
  if (auto* v = std::get_if<double>(&c)) return sqlite3_bind_double(s, i, *v);
  // SQLITE_TRANSIENT has SQLite copy the bytes, so a cell may be a temporary, as the shadow text
  // in BindFields is.
  if (auto* v = std::get_if<std::string>(&c))
    return sqlite3_bind_text(s, i, v->data(), static_cast<int>(v->size()), SQLITE_TRANSIENT);
  if (auto* v = std::get_if<BlobBytes>(&c))
    return sqlite3_bind_blob(s, i, v->data.data(), static_cast<int>(v->data.size()), SQLITE_TRANSIENT);
  return sqlite3_bind_null(s, i);
}

Cell ColumnCell(sqlite3_stmt* s, int col) {
  Cell c;
  ColumnInto(s, col, c);
  return c;
}

void ColumnInto(sqlite3_stmt* s, int col, Cell& into) {
  // One look-up of the column's value serves its type, text and length (a connection is
  // used by one thread only, without mutexes, so the value needs no protection).
  sqlite3_value* v = sqlite3_column_value(s, col);
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: into = static_cast<std::int64_t>(sqlite3_value_int64(v)); return;
    case SQLITE_FLOAT: into = sqlite3_value_double(v); return;
    case SQLITE_TEXT: {
      auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
      // The length is asked after the text, since fetching the text may convert the value and
      // change its byte count.
      const auto n = static_cast<std::size_t>(sqlite3_value_bytes(v));
      // A cell that already holds a string keeps its storage, which spares an allocation when rows
      // are read into the same cells.
      if (auto* text = std::get_if<std::string>(&into)) text->assign(p, n);
      else into.emplace<std::string>(p, n);
      return;
    }
    case SQLITE_BLOB: {
      auto* p = static_cast<const char*>(sqlite3_value_blob(v));
      // SQLite gives a null pointer for a blob of length zero, which a string cannot be built
      // from.
      into = BlobBytes{std::string(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)))};
      return;
    }
    default: into = std::monostate{};
  }
}

std::vector<Cell> StoredCells(const Declaration& d, const void* record) {
  std::vector<Cell> cells;
  cells.reserve(d.fields().size());
  for (const auto& f : d.fields()) cells.push_back(StoredCell(f, record));
  return cells;
}

// Cells are indexed by field, as StoredCells returns them. For an update, the flags in `only` must
// be those given to UpdateSql, because skipped fields take no mark. The result is the next free
// mark, where the caller goes on binding.
int BindFields(const Declaration& d, sqlite3_stmt* s, const std::vector<Cell>& cells, const std::vector<bool>* only) {
  int i = 1;
  for (std::size_t f = 0; f < d.fields().size(); ++f) {
    if (only && !(*only)[f]) continue;
    BindCell(s, i++, cells[f]);
    if (HasShadow(d, f)) BindCell(s, i++, NoCaseText(CellText(cells[f])));
  }
  return i;
}

}  // namespace lrd::store::detail
