#pragma once
// Records of store files written and read by a test, from the test thread.
#include <functional>
#include <string>
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::testing {

// Opens the file, creating it first when it is missing.
void OpenOrCreate(const store::Declaration& file);

// A record added: the file is created when it is missing, the buffer cleared, filled by
// `fill` and added, and the file closed again.
void StoreRecord(const store::Declaration& file, const std::function<void()>& fill);

// `row` for every stored record, in the order of the key named `key` (record order when
// null); none when the file cannot be opened.
std::vector<std::string> ReadRecords(const store::Declaration& file, const char* key,
                                     const std::function<std::string()>& row);

}  // namespace lrd::testing
