/*
 * Adds a record numbered one above the highest in a key order and hands back its identity, so the
 * number is taken before the form is filled in. ReserveNumber repeats TryOnce, which works in the
 * file's shared buffer; `saved` carries the record from one attempt to the next and back to the
 * caller.
 */
#include "core/form/auto_number.h"

#include <cstdint>
#include <optional>

#include "core/messages/standard_message.h"
#include "platform/store/error.h"
#include "platform/os/run_identity.h"
#include "platform/store/file.h"
#include "platform/store/integer_range.h"
#include "platform/store/reservations.h"
#include "platform/ui/modal.h"

namespace lrd {
namespace {

constexpr int kAttempts = 3;

enum class Attempt { Added, Failed, ReadError };

Attempt TryOnce(const store::Declaration& file, const store::KeyDef& key, int numberField, RecordCopy& saved) {
  const store::FieldDef& field = file.fields()[numberField];
  RestoreCopy(file, saved);
  // With no record in the key order, Previous ends with end of file and the numbering starts at 1;
  // a highest number of 41 gives 42.
  std::int64_t next = 1;
  store::SetOrder(file, key);
  if (store::Previous(file)) {
    const std::int64_t highest = store::CellInt(field.read(file.buffer()));
    if (highest >= store::RangeOf(field.type).high) return Attempt::Failed;
    next = highest + 1;
  } else if (store::ErrorCode() != store::kEndOfFile) {
    return Attempt::ReadError;
  }
  // Previous has read another record into the buffer, so the new record's own fields are put back
  // before its number is written.
  RestoreCopy(file, saved);
  field.write(file.buffer(), store::Cell{next});
  saved = TakeCopy(file);
  // Marked until its form saves it, so a run killed meanwhile leaves nothing at the next start.
  return store::AddReserved(file, os::ThisRun()) ? Attempt::Added : Attempt::Failed;
}

}  // namespace

Reservation ReserveNumber(const store::Declaration& file, const store::KeyDef& key, int numberField,
                          RecordCopy& saved) {
  for (int failed = 0;;) {
    switch (TryOnce(file, key, numberField, saved)) {
      case Attempt::Added: return {true, store::Identity(file)};
      case Attempt::ReadError:
        ShowStandardMessage(35, file.label());
        RestoreCopy(file, saved);
        return {};
      case Attempt::Failed: break;
    }
    if (++failed < kAttempts) continue;
    if (ShowStandardMessage(25) != ui::button::Retry) {
      RestoreCopy(file, saved);
      return {};
    }
    failed = 0;
  }
}

}  // namespace lrd
