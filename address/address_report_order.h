#pragma once
// The order the address reports read in: the key of the address browse's sort tab.
#include <cstdint>

#include "platform/store/declaration.h"

namespace lrd {

// The key of sort tab 1..9; nullptr (the store's own order) for any other value.
const store::KeyDef* AddressReportKey(std::int32_t tab);

}  // namespace lrd
