#pragma once
// Fault injection for tests: "the next operation X on table T fails with code N".
#include <string>

namespace lrd::store {

enum class Operation { Open, Create, Add, Put, Delete, Get, Next, Previous, Reget, Logout, Commit, Build };

// Arms one failure; the table is the SQL table name ("ADRESSEN"), any case.
void InjectFault(Operation op, const std::string& table, int code);
void ClearFaults();

namespace detail {
// True (and the error set) when an armed fault fires for this operation.
bool FaultFires(Operation op, const std::string& table);
}

}  // namespace lrd::store
