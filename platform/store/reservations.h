#pragma once
// Records an insert added at once and its form has not saved yet, marked in the store
// file (table "_reserved": table, rowid, version as added, and the run that added it).
// A mark outlives a run that was killed, so the next start can remove what that run left
// unfinished; the version tells a record saved since (each rewrite changes it) from one
// still as it was reserved.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/declaration.h"
#include "platform/store/file.h"

namespace lrd::store {

// Adds the buffer's record as Add does, and marks it as reserved by `run`, both or
// neither.
bool AddReserved(const Declaration& d, std::string_view run);

// Forgets the mark of the record at the identity's position (its table's), if any.
bool Unreserve(const Declaration& d, const RecordIdentity& identity);

struct ReservedRecord {
  std::string table;
  RecordIdentity identity;  // the record as it was reserved
  std::string run;
};

// Every mark in the store of the file (open or not); none when nothing was ever reserved.
bool Reserved(const Declaration& d, std::vector<ReservedRecord>* out);

}  // namespace lrd::store
