#pragma once
// The one engine behind every integrity routine: a file's update and delete inside one
// transaction over its related tables, applying the rules of the relation table.
#include <cstdint>

#include "platform/store/declaration.h"

namespace lrd::integrity {

inline constexpr int kFramingSeconds = 2;

// Results: 0 done, 1 failed (the message was shown), 2 changed by another station.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kChangedElsewhere = 2;

// Copies the file's parent field into the thread's link snapshot (nothing for a file
// that is parent of no relation).
void Snapshot(const store::Declaration& file);

// Rewrites the record in the file's buffer and cascades a changed parent field.
// `fromForm` 1 reports a concurrent change with message 38, 0 with message 15.
int Update(const store::Declaration& file, std::uint8_t fromForm);

// Deletes the record in the file's buffer after applying the delete rules. A record
// another station changed since it was read is not deleted: message 38, the buffer
// holds the stored version (read with change watching), result 2.
int Delete(const store::Declaration& file);

}  // namespace lrd::integrity
