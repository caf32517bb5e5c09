#include "platform/testing/store_record.h"

#include "platform/store/file.h"

namespace lrd::testing {

void StoreRecord(const store::Declaration& file, const std::function<void()>& fill) {
  if (!store::Open(file)) {
    store::Create(file);
    store::Open(file);
  }
  store::Clear(file);
  fill();
  store::Add(file);
  store::Close(file);
}

}  // namespace lrd::testing
