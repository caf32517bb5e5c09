#pragma once
// A fresh store with every table, rows added by field name, and whole tables as text,
// for tests of the integrity rules.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/declaration.h"
#include "platform/text/value.h"

namespace lrd::integrity_test {

using Fields = std::vector<std::pair<std::string, text::Value>>;

// Creates every table of the store and opens every file on the calling thread.
void CreateStore();
// Closes every file of the calling thread, so its connection ends with the test.
void CloseStore();

// Adds one record (false when a field does not fit or the add fails).
bool AddRow(const store::Declaration& d, const Fields& fields);

// One field of every record, in record order, as text.
std::vector<std::string> Column(const store::Declaration& d, std::string_view field);

// Every record of every table, each field as text, in record order.
std::string DumpStore();

}  // namespace lrd::integrity_test
