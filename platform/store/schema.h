#pragma once
// The SQL text of a declaration's table: columns, indexes and the statements the record
// operations use. Only identifiers from the declaration go into SQL text; values are
// always bound.
#include <string>
#include <vector>

#include <sqlite3.h>

#include "platform/store/cell.h"
#include "platform/store/declaration.h"

namespace lrd::store::detail {

std::string Quote(const std::string& identifier);
// The column of a field, and the hidden upper-cased column of a case-insensitive component.
std::string Column(const FieldDef& f);
std::string ShadowColumn(const FieldDef& f);
// Whether field i needs a shadow column (a text component of a case-insensitive key).
bool HasShadow(const Declaration& d, std::size_t field);

// The expression a key component compares by.
std::string KeyExpr(const Declaration& d, const KeyDef& k, std::size_t part);
// The value of a key component in a record buffer, as it compares.
Cell KeyValue(const Declaration& d, const KeyDef& k, std::size_t part, const void* record);
// The same for a stored cell of the component's field.
Cell KeyValueOfCell(const Declaration& d, const KeyDef& k, std::size_t part, const Cell& stored);
std::vector<Cell> KeyValues(const Declaration& d, const KeyDef& k, const void* record);
// "(a <> '' OR b <> 0)" for an optional key, empty otherwise.
std::string OptionalCondition(const Declaration& d, const KeyDef& k);

// The table's columns in their order: the rowid, the version, each field and its shadow.
struct TableColumn {
  std::string name;
  std::string type;          // "INTEGER", "TEXT", "REAL", "BLOB"
  std::string defaultValue;  // empty for the rowid
};
std::vector<TableColumn> TableColumns(const Declaration& d);
// The index of a key.
std::string IndexName(const Declaration& d, const KeyDef& k);

std::vector<std::string> CreateStatements(const Declaration& d);
// The index of one key.
std::string CreateIndexStatement(const Declaration& d, const KeyDef& k);
// "_id, _version, <fields>" as selected by every read.
std::string SelectList(const Declaration& d);
// The read of the first record (in record order) whose key components equal the bound
// values, selecting `columns`.
std::string KeyLookupSql(const Declaration& d, const KeyDef& k, const std::string& columns);
// A record's version for each insert and rewrite, drawn at random: a record identity
// never names an earlier state of its record, nor a record that took another's place.
// The writer draws it instead of reading it back with RETURNING, which would make every
// write inside a transaction keep a statement journal of the pages it changes.
std::int64_t NewVersion();
// The version of a rewrite: a new state under the origin drawn when the record was
// added, so a record rewritten elsewhere can be told from one that took its place.
std::int64_t NextVersion(std::int64_t previous);
// The insert of the fields (with their twins), then the version.
std::string InsertSql(const Declaration& d);
// The rewrite of the fields marked in `changed` (each with its upper-cased twin) and of
// the version, by rowid (and the version as read): a rewrite leaves the other columns,
// and so the keys over them, untouched.
std::string UpdateSql(const Declaration& d, const std::vector<bool>& changed, bool checkVersion);

// Binds a cell at 1-based index i.
int BindCell(sqlite3_stmt* s, int i, const Cell& c);
Cell ColumnCell(sqlite3_stmt* s, int col);
// The column's value into a cell, reusing the text the cell already holds.
void ColumnInto(sqlite3_stmt* s, int col, Cell& into);
// The record's fields as they are stored (texts without their trailing blanks).
std::vector<Cell> StoredCells(const Declaration& d, const void* record);
// Binds the fields (and shadows) from index 1, all or those marked in `only`, in the
// order of InsertSql and UpdateSql; returns the next index.
int BindFields(const Declaration& d, sqlite3_stmt* s, const std::vector<Cell>& cells,
               const std::vector<bool>* only = nullptr);

}  // namespace lrd::store::detail
