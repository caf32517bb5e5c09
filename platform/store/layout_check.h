#pragma once
// Compares a table as the store file holds it (its columns and indexes) with the
// declaration, so a table another program changed is refused at open with error 47
// instead of failing later at a write.
#include "platform/store/connection.h"
#include "platform/store/declaration.h"

namespace lrd::store::detail {

// False with error 47 when a declared column or key is missing or differs; false with
// the driver's error when the file cannot be read.
bool StoredLayoutMatches(Connection& c, const Declaration& d);

}  // namespace lrd::store::detail
