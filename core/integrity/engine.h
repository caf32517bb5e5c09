#pragma once
// The one engine behind every integrity routine: a file's update and delete inside one
// transaction over its related tables, applying the rules of the relation table.
#include <cstdint>

#include "platform/store/declaration.h"
#include "platform/store/file.h"

namespace lrd::integrity {

inline constexpr int kFramingSeconds = 2;

// Results: 0 done, 1 failed (the message was shown), 2 changed by another station.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kChangedElsewhere = 2;
// Why a save failed (`FailureKind`), besides kFailed: nothing was written, after
// message 35, because the record is gone (another station deleted it), or the parent it
// belongs to, or an address it names (which the form may change).
inline constexpr int kGone = 3;
inline constexpr int kParentGone = 4;
inline constexpr int kAddressGone = 5;
// Insert only: the write itself failed; its error is saved for the caller's message.
inline constexpr int kNotWritten = 6;

// What the calling thread's last Update or Insert that answered kFailed failed of.
int FailureKind();

// Copies the file's parent field into the thread's link snapshot (nothing for a file
// that is parent of no relation).
void Snapshot(const store::Declaration& file);

// Rewrites the record in the file's buffer and cascades a changed parent field.
// `fromForm` 1 reports a concurrent change with message 38, 0 with message 15.
int Update(const store::Declaration& file, std::uint8_t fromForm);

// Stores the new record in the file's buffer: rewrites the reserved record of
// `reserved` while it still is that record, or adds it when `reserved` is empty. The
// parents it links to must still be stored. 0 done, else 1 (see FailureKind).
int Insert(const store::Declaration& file, const store::RecordIdentity& reserved);

// Deletes the record in the file's buffer after applying the delete rules. A record
// another station changed since it was read is not deleted: message 38, the buffer
// holds the stored version (read with change watching), result 2.
int Delete(const store::Declaration& file);

}  // namespace lrd::integrity
