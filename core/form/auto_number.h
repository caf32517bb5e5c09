#pragma once
// The automatic numbering of an insert: the record is added at once with the highest
// number + 1, so the form edits a reserved record that OK rewrites and a cancel deletes.
#include <string>

#include "core/store/record_copy.h"
#include "platform/store/declaration.h"
#include "platform/store/file.h"

namespace lrd {

struct Reservation {
  bool reserved = false;
  store::RecordIdentity identity;  // of the reserved record as it was added
};

// Up to three attempts, then message 25 (Retry: three more; Cancel: give up). Each
// attempt starts from `saved` (record and memos), which then holds the reserved record.
// A read error other than end of file shows message 35 and reserves nothing. At the
// number field's largest value the attempt fails rather than wrap.
Reservation ReserveNumber(const store::Declaration& file, const store::KeyDef& key, int numberField,
                          RecordCopy& saved);

}  // namespace lrd
