#pragma once
// A record added to a store file for a test: the file is created when it is missing,
// the buffer cleared, filled by `fill` and added, and the file closed again.
#include <functional>

#include "platform/store/declaration.h"

namespace lrd::testing {

void StoreRecord(const store::Declaration& file, const std::function<void()>& fill);

}  // namespace lrd::testing
