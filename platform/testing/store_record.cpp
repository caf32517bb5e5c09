/*
 * Wraps store calls into whole rounds from open to close, with the caller's functions moving data
 * into and out of the record buffer in between.
 */
#include "platform/testing/store_record.h"

#include "platform/store/file.h"

namespace lrd::testing {

void OpenOrCreate(const store::Declaration& file) {
  if (!store::Open(file)) {
    store::Create(file);
    store::Open(file);
  }
}

void StoreRecord(const store::Declaration& file, const std::function<void()>& fill) {
  OpenOrCreate(file);
  // Fields that `fill` leaves alone would otherwise keep what an earlier record put there.
  store::Clear(file);
  fill();
  store::Add(file);
  store::Close(file);
}

std::vector<std::string> ReadRecords(const store::Declaration& file, const char* key,
                                     const std::function<std::string()>& row) {
  std::vector<std::string> rows;
  if (!store::Open(file)) return rows;
  // `key` must name a key of the file, as the result is dereferenced at once.
  if (key) store::SetOrder(file, *file.key(key));
  else store::SetRecordOrder(file);
  while (store::Next(file)) rows.push_back(row());
  store::Close(file);
  return rows;
}

}  // namespace lrd::testing
