#pragma once
// SQLite's own count of the work a store's statements do, for tests that a read or a
// write costs what it should without timing it.
#include <string>

namespace lrd::testing {

// The virtual machine steps every statement of the calling thread's connection to the
// store took since the last call (the counts start again at zero).
int TakeStatementSteps(const std::string& storePath = "LD.db");

}  // namespace lrd::testing
