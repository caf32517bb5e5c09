#pragma once
// The sums a declaration keeps (KeptSums): a table of its own beside the records, kept
// by triggers in the same transaction as every write to the records, whoever writes
// them: this program's stores, integrity cascades, other stations. A total of the whole
// table, of an optional key's records or of one group value is then one lookup.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/store/connection.h"
#include "platform/store/declaration.h"

namespace lrd::store::detail {

bool KeepsSums(const Declaration& d);
// Drops and makes the sums table and its triggers, filled from the records as they are
// now; run inside the caller's transaction (the creation of the table, the key rebuild).
bool RemakeKeptSums(Connection& c, const Declaration& d);
// Makes them, in a transaction of its own, where a store made before lacks them.
bool EnsureKeptSums(Connection& c, const Declaration& d);

// Which kept sum: every record, the records an optional key holds, or one group value
// compared as UPPER compares it (`groupUpper` is the upper-cased value).
struct KeptSumOf {
  const KeyDef* key = nullptr;  // nullptr: every record
  std::optional<std::string> groupUpper;
};
// The sum in whole cents; nullopt when the store keeps no such sum (nothing set), or
// false with the error set when the lookup fails.
std::optional<bool> LookUpKeptSum(Connection& c, const Declaration& d, const KeptSumOf& of, std::int64_t* cents);

}  // namespace lrd::store::detail
