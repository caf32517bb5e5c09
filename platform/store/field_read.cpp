/*
 * Builds the lookup statement once, then runs it at each Read with the key values now in the
 * thread's buffer. The declaration and key are held by reference and must outlive the object.
 */
#include "platform/store/field_read.h"

#include "platform/store/error.h"
#include "platform/store/fault.h"
#include "platform/store/instance.h"
#include "platform/store/schema.h"

namespace lrd::store {

using namespace detail;

FieldRead::FieldRead(const Declaration& d, const KeyDef& key, std::vector<std::size_t> fields)
    : d_(d), key_(key), fields_(std::move(fields)) {
  std::string columns;
  // at() throws for an index out of range, so Read can use the indexes unchecked.
  for (std::size_t f : fields_) columns += (columns.empty() ? "" : ", ") + Column(d.fields().at(f));
  // With no fields given, a constant is selected, and Read still tells whether the record exists.
  sql_ = KeyLookupSql(d, key, columns.empty() ? "1" : columns);
}

bool FieldRead::Read() const {
  ClearError();
  Instance* in = OpenInstance(d_);
  if (!in || FaultFires(Operation::Get, d_.table())) return false;
  sqlite3_stmt* s = in->conn->Prepare(sql_);
  if (!s) return false;
  StmtGuard guard(s);
  const std::vector<Cell> vals = KeyValues(d_, key_, d_.buffer());
  // SQLite numbers parameters from 1 but result columns from 0.
  for (std::size_t i = 0; i < vals.size(); ++i) BindCell(s, static_cast<int>(i) + 1, vals[i]);
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) {
    SetError(kRecordNotFound);
    return false;
  }
  if (rc != SQLITE_ROW) return SqlFail(rc, in->conn->db());
  void* record = d_.buffer();
  for (std::size_t i = 0; i < fields_.size(); ++i) d_.fields()[fields_[i]].write(record, ColumnCell(s, static_cast<int>(i)));
  return true;
}

}  // namespace lrd::store
