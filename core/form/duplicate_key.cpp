/*
 * Finds the duplicated key by looking up the buffer's values in each unique key. Each lookup reads
 * into that same buffer, so it is restored from one copy before the next key is tried or the
 * result returned.
 */
#include "core/form/duplicate_key.h"

#include "core/store/record_copy.h"
#include "platform/store/file.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

bool AllBlank(const store::Declaration& file, const store::KeyDef& key) {
  const void* buffer = file.buffer();
  for (std::size_t index : key.fieldIndex) {
    const store::Cell c = file.fields()[index].read(buffer);
    // Text counts as blank when it holds only blanks, any other value when it is 0.
    if (std::holds_alternative<std::string>(c) ? !text::IsBlank(store::CellText(c)) : store::CellInt(c) != 0)
      return false;
  }
  return true;
}

}  // namespace

const store::KeyDef* DuplicatedKey(const store::Declaration& file, const std::string& self) {
  const RecordCopy buffer = TakeCopy(file);
  const store::KeyDef* found = nullptr;
  for (const store::KeyDef& key : file.keys()) {
    if (!key.unique() || (key.optional() && AllBlank(file, key))) continue;
    // For an add, self is empty, so any record found counts as another one.
    const bool other = store::Get(file, key) && store::Position(file) != self;
    RestoreCopy(file, buffer);
    if (other) {
      found = &key;
      break;
    }
  }
  return found;
}

std::string KeyFieldName(const store::Declaration& file, const store::KeyDef& key) {
  if (key.fieldIndex.empty()) return key.name;
  return file.fields()[key.fieldIndex.front()].name;
}

}  // namespace lrd
