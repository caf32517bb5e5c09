#pragma once
// Copies of a record buffer as stored values, field by field (memos included), for a
// form's saved copy, its change test and its history record.
#include <string_view>
#include <vector>

#include "platform/store/cell.h"
#include "platform/store/declaration.h"

namespace lrd {

struct RecordCopy {
  std::vector<store::Cell> cells;  // one per field of the declaration, in its order
};

// The thread's buffer of the file as it is now.
RecordCopy TakeCopy(const store::Declaration& file);
// Puts the copy back into the thread's buffer; an empty copy clears it.
void RestoreCopy(const store::Declaration& file, const RecordCopy& copy);
// One field of the copy into the thread's buffer.
void RestoreField(const store::Declaration& file, const RecordCopy& copy, int field);
// A copy of the cleared record (the thread's buffer is left as it was).
RecordCopy ClearedCopy(const store::Declaration& file);

// Equal record fields, or equal memos; trailing blanks of texts do not count.
bool SameFields(const store::Declaration& file, const RecordCopy& a, const RecordCopy& b);
bool SameMemos(const store::Declaration& file, const RecordCopy& a, const RecordCopy& b);

}  // namespace lrd
