#include "platform/store/layout_check.h"

#include <vector>

#include "platform/store/error.h"
#include "platform/store/schema.h"

namespace lrd::store::detail {

namespace {

// Runs a pragma and collects the text of the given columns of each row.
bool PragmaRows(Connection& c, const std::string& pragma, std::initializer_list<int> columns,
                std::vector<std::vector<std::string>>* rows) {
  sqlite3_stmt* s = c.Prepare(pragma);
  if (!s) return false;
  StmtGuard guard(s);
  int rc;
  // rc keeps the code that ended the loop: SQLITE_DONE means every row was collected. After a
  // failure the vector may hold some rows, so callers use it only when the result is true.
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int col : columns) {
      // SQL NULL comes as a null pointer and is kept as empty text; index_xinfo gives NULL as the
      // name of the rowid or of an expression.
      auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
      row.emplace_back(p ? p : "");
    }
    rows->push_back(std::move(row));
  }
  return rc == SQLITE_DONE || SqlFail(rc, c.db());
}

bool Mismatch() {
  SetError(kInvalidDeclaration);
  return false;
}

bool ColumnsMatch(Connection& c, const Declaration& d) {
  std::vector<std::vector<std::string>> stored;  // name, type
  // table_xinfo also lists generated and hidden columns, so an added one changes the count.
  if (!PragmaRows(c, "PRAGMA table_xinfo(" + Quote(d.table()) + ")", {1, 2}, &stored)) return false;
  const auto declared = TableColumns(d);
  if (stored.size() != declared.size()) return Mismatch();
  for (std::size_t i = 0; i < declared.size(); ++i)
    if (!SameName(stored[i][0], declared[i].name) || !SameName(stored[i][1], declared[i].type)) return Mismatch();
  return true;
}

// The key's column names as its index holds them.
std::vector<std::string> KeyColumns(const Declaration& d, const KeyDef& k) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < k.parts.size(); ++i) {
    const auto& f = d.fields()[k.fieldIndex[i]];
    // Must agree with KeyExpr, only without quotes: a case-insensitive key over a text a and a
    // number b gives _nc_a, b.
    names.push_back(k.noCase() && f.type == FieldType::String ? "_nc_" + f.name : f.name);
  }
  return names;
}

bool KeyMatches(Connection& c, const Declaration& d, const KeyDef& k,
                const std::vector<std::vector<std::string>>& indexes) {
  const std::string name = IndexName(d, k);
  const std::vector<std::string>* found = nullptr;
  for (const auto& index : indexes)  // name, unique, partial
    if (SameName(index[0], name)) found = &index;
  // An optional key is created with a WHERE condition, so its index must be partial, and that of
  // any other key must not be.
  if (!found || ((*found)[1] == "1") != k.unique() || ((*found)[2] == "1") != k.optional()) return Mismatch();
  std::vector<std::vector<std::string>> parts;  // name, descending, key column
  if (!PragmaRows(c, "PRAGMA index_xinfo(" + Quote(name) + ")", {2, 3, 5}, &parts)) return false;
  const auto columns = KeyColumns(d, k);
  std::size_t i = 0;
  for (const auto& part : parts) {
    // The rowid that SQLite appends to the index is listed too, with key flag 0, and is no
    // declared part.
    if (part[2] != "1") continue;
    if (i >= columns.size() || !SameName(part[0], columns[i]) || (part[1] == "1") != k.parts[i].descending)
      return Mismatch();
    ++i;
  }
  // An index with fewer key columns than the declaration leaves i short of the end.
  return i == columns.size() || Mismatch();
}

}  // namespace

bool StoredLayoutMatches(Connection& c, const Declaration& d) {
  if (!ColumnsMatch(c, d)) return false;
  std::vector<std::vector<std::string>> indexes;
  if (!PragmaRows(c, "PRAGMA index_list(" + Quote(d.table()) + ")", {1, 2, 4}, &indexes)) return false;
  for (const auto& k : d.keys())
    if (!KeyMatches(c, d, k, indexes)) return false;
  return true;
}

}  // namespace lrd::store::detail
