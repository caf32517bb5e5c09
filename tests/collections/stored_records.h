#pragma once
// Records of any collection file written and read by field name from the test thread,
// for the software and tools tests.
#include <string>
#include <utility>
#include <vector>

#include "platform/store/declaration.h"
#include "platform/text/value.h"

namespace lrd::testing {

using FieldValues = std::vector<std::pair<std::string, text::Value>>;  // {"SW:Bezeichnung", "Office"}

// Adds one record per entry, each a cleared record with those fields set.
void StoreRecords(const store::Declaration& file, const std::vector<FieldValues>& records);
// Every stored record in record order: the fields' texts (trailing blanks cut) joined by "|".
std::vector<std::string> StoredRecords(const store::Declaration& file, const std::vector<std::string>& fields);

}  // namespace lrd::testing
