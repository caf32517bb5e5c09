#pragma once
// A quick look for damage at a table's open where it is not trusted: the first and last
// entries of every key are read from the key itself and compared with their records.
// Keys swapped, pages overwritten at a key's ends, or a key that no longer matches its
// table show here in milliseconds; damage deeper inside is left to the whole check.
#include "platform/store/connection.h"
#include "platform/store/declaration.h"

namespace lrd::store::detail {

// True when nothing looked damaged; the thread's error is left as it was.
bool KeysLookSound(Connection& c, const Declaration& d);

}  // namespace lrd::store::detail
