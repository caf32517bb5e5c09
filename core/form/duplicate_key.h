#pragma once
// Which unique key a failed add or rewrite duplicated (error 40).
#include <string>

#include "platform/store/declaration.h"

namespace lrd {

// The first unique key of the file whose values in the thread's buffer another record
// already has (a record at `self`, the record being rewritten, does not count); nullptr
// when none does. Optional keys with blank values are never duplicates. The buffer is
// left as it was.
const store::KeyDef* DuplicatedKey(const store::Declaration& file, const std::string& self);

// The name of the key's first field without the prefix ("AdressNr").
std::string KeyFieldName(const store::Declaration& file, const store::KeyDef& key);

}  // namespace lrd
