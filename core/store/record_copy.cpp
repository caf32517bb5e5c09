/*
 * Saves, restores and compares the calling thread's record buffer as a list of cells in field
 * order. Cells are matched by position alone, so a copy must go back to the declaration it came
 * from or to one with the same field list.
 */
#include "core/store/record_copy.h"

#include "platform/store/file.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

bool SameCell(const store::Cell& a, const store::Cell& b) {
  const auto* x = std::get_if<std::string>(&a);
  const auto* y = std::get_if<std::string>(&b);
  // One text is enough to compare both as text, so "Ort  " equals "Ort", while leading blanks
  // still count.
  if (x || y) return text::TrimRight(store::CellText(a)) == text::TrimRight(store::CellText(b));
  return a == b;
}

bool Same(const store::Declaration& file, const RecordCopy& a, const RecordCopy& b, bool memos) {
  const auto& fields = file.fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Each field is tested by either SameFields or SameMemos, so a full change test needs both.
    if (fields[i].IsMemo() != memos) continue;
    const store::Cell none;
    const store::Cell& x = i < a.cells.size() ? a.cells[i] : none;
    const store::Cell& y = i < b.cells.size() ? b.cells[i] : none;
    if (!SameCell(x, y)) return false;
  }
  return true;
}

}  // namespace

RecordCopy TakeCopy(const store::Declaration& file) {
  RecordCopy copy;
  const void* buffer = file.buffer();
  for (const store::FieldDef& f : file.fields()) copy.cells.push_back(f.read(buffer));
  return copy;
}

void RestoreCopy(const store::Declaration& file, const RecordCopy& copy) {
  // A copy with too few or too many cells is not restored in part.
  if (copy.cells.size() != file.fields().size()) {
    store::Clear(file);
    return;
  }
  for (std::size_t i = 0; i < copy.cells.size(); ++i) RestoreField(file, copy, static_cast<int>(i));
}

void RestoreField(const store::Declaration& file, const RecordCopy& copy, int field) {
  const auto& fields = file.fields();
  if (field < 0 || static_cast<std::size_t>(field) >= fields.size()) return;
  void* buffer = file.buffer();
  if (static_cast<std::size_t>(field) < copy.cells.size()) {
    fields[field].write(buffer, copy.cells[field]);
  } else {
    fields[field].clear(buffer);
  }
}

RecordCopy ClearedCopy(const store::Declaration& file) {
  const RecordCopy now = TakeCopy(file);
  // The buffer is borrowed for the clearing, so its contents must be saved first and put back
  // last.
  store::Clear(file);
  RecordCopy cleared = TakeCopy(file);
  RestoreCopy(file, now);
  return cleared;
}

bool SameFields(const store::Declaration& file, const RecordCopy& a, const RecordCopy& b) {
  return Same(file, a, b, false);
}

bool SameMemos(const store::Declaration& file, const RecordCopy& a, const RecordCopy& b) {
  return Same(file, a, b, true);
}

}  // namespace lrd
