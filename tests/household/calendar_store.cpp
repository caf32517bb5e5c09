#include "calendar_store.h"

#include "platform/store/file.h"

namespace lrd::testing {

void StoreCalendarRow(const TermineRecord& row) {
  if (!store::Open(db::Termine)) {
    store::Create(db::Termine);
    store::Open(db::Termine);
  }
  TER = row;
  store::Add(db::Termine);
  store::Close(db::Termine);
}

std::vector<TermineRecord> StoredCalendarRows() {
  std::vector<TermineRecord> rows;
  if (!store::Open(db::Termine)) return rows;
  store::SetOrder(db::Termine, *db::Termine.key("TER:KEYTERMINNR"));
  while (store::Next(db::Termine)) rows.push_back(TER);
  store::Close(db::Termine);
  return rows;
}

}  // namespace lrd::testing
