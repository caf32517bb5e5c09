#pragma once
// Rows of the calendar's table written and read straight through the store, for the
// tests of the windows that work on them.
#include <vector>

#include "core/store/appointment_files.h"

namespace lrd::testing {

// Adds the row as it is (the table made when missing).
void StoreCalendarRow(const TermineRecord& row);
// Every row, in number order.
std::vector<TermineRecord> StoredCalendarRows();

}  // namespace lrd::testing
