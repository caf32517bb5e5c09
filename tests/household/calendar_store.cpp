/*
 * Writes and reads rows of the Termine table through its record buffer TER, so tests can prepare
 * and check what the windows store.
 */
#include "calendar_store.h"

#include "platform/store/file.h"
#include "platform/testing/store_record.h"

namespace lrd::testing {

void StoreCalendarRow(const TermineRecord& row) {
  StoreRecord(db::Termine, [&] { TER = row; });
}

std::vector<TermineRecord> StoredCalendarRows() {
  std::vector<TermineRecord> rows;
  // A table that cannot be opened counts as empty.
  if (!store::Open(db::Termine)) return rows;
  store::SetOrder(db::Termine, *db::Termine.key("TER:KEYTERMINNR"));
  while (store::Next(db::Termine)) rows.push_back(TER);
  store::Close(db::Termine);
  return rows;
}

}  // namespace lrd::testing
