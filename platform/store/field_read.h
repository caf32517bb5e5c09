#pragma once
// A few fields of one record found by key value, as a list reads the record joined to
// each of its rows: only those columns are read, and the file's current record, its
// reading order and every other field of the buffer stay as they are.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::store {

class FieldRead {
 public:
  // `fields` are indexes into d.fields().
  FieldRead(const Declaration& d, const KeyDef& key, std::vector<std::size_t> fields);

  // The fields of the first record (in record order) whose key components equal the
  // buffer's into the buffer; 35 when there is none. The file must be open.
  bool Read() const;

 private:
  const Declaration& d_;
  const KeyDef& key_;
  std::vector<std::size_t> fields_;
  std::string sql_;
};

}  // namespace lrd::store
