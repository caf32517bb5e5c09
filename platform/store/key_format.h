#pragma once
// The format of the stored sort keys of case-insensitive key components. A table whose
// keys were made by another order (an earlier program, another collation version) has
// them made again at its open, every record kept.
#include "platform/store/connection.h"
#include "platform/store/declaration.h"

namespace lrd::store::detail {

// Records that the table's keys are in the current format (at its creation).
bool RecordKeyFormat(Connection& c, const Declaration& d);
// Whether the table's sort keys were made in another format.
bool KeysInEarlierFormat(Connection& c, const Declaration& d, bool* earlier);
// Makes the table's sort keys again, with their indexes; false with the error set when
// that fails (the table is left as it was: 46 when the order finds keys of a unique key
// equal that were not before).
bool RemakeKeys(Connection& c, const Declaration& d);

}  // namespace lrd::store::detail
