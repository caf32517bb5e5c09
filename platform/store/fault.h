#pragma once
// Fault injection for tests: "the next operation X on table T fails with code N".
#include <string>

namespace lrd::store {

enum class Operation { Open, Create, Add, Put, Delete, Get, Next, Previous, Reget, Logout, Commit, Build };

// Arms one failure; the table is the SQL table name ("ADRESSEN"), any case. With `after`,
// that many operations X on T succeed first (a fault at a chosen row of a loop).
void InjectFault(Operation op, const std::string& table, int code, int after = 0);
void ClearFaults();

namespace detail {
// True (and the error set) when an armed fault fires for this operation.
bool FaultFires(Operation op, const std::string& table);
}

}  // namespace lrd::store
