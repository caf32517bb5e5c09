#pragma once
// Record operations on the calling thread's instance of a file. Every operation sets the
// thread's current error (error.h): 0 on success. Functions return true on success.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/declaration.h"

namespace lrd::store {

inline constexpr int kStandardMode = 0x42;  // read/write, deny none
inline constexpr int kViewMode = 0x22;
inline constexpr int kReadOnlyMode = 0x40;  // read only, deny none: the file is never changed
// The access part of an open mode: 0 read only, 1 write only, 2 read/write.
inline constexpr int kAccessMask = 0x0F;
inline constexpr int kReadOnly = 0;

// Open: 2 table or store missing (create it), 5 a write to a file opened read only, 47 stored layout differs, 46 damaged index,
// 52 already open on this thread, 32 locked, 5 access denied, 90 other.
bool Open(const Declaration& d, int mode = kStandardMode);
bool Close(const Declaration& d);
bool IsOpen(const Declaration& d);
// A new, empty table with the declared layout and keys (replacing an existing one).
bool Create(const Declaration& d);

// Clears the thread's record buffer and its memos.
void Clear(const Declaration& d);

// Writes the buffer as a new record (40 on a duplicate in a unique key) and makes it current.
bool Add(const Declaration& d);
// Rewrites the current record from the buffer; after a watched read, 89 when another
// connection changed the row meanwhile. 33 without a current record.
bool Put(const Declaration& d);
// Deletes the current record (89 after a watched read of a changed row).
bool Delete(const Declaration& d);

// The first record whose key components equal the buffer's (35 when none).
bool Get(const Declaration& d, const KeyDef& key);
// Key order from its start: Next gives the first record, Previous the last.
bool SetOrder(const Declaration& d, const KeyDef& key);
// Key order from the buffer's key values: Next gives the first record >=, Previous the last <=.
bool SetOrderFrom(const Declaration& d, const KeyDef& key);
// Record order (insertion order) from its start.
bool SetRecordOrder(const Declaration& d);
// The next / previous record in the current order (33 at the end).
bool Next(const Declaration& d);
bool Previous(const Declaration& d);

// The current record's identity, at most 512 characters.
std::string Position(const Declaration& d);
// The current record's version: it changes with every rewrite, and a new record starts
// at one that no earlier record of the table had (0 without a current record).
std::int64_t Version(const Declaration& d);
// The current record's position in the order of `key`, with the buffer's values of that
// key: where the record, as the buffer now holds it, stands in that order.
std::string PositionIn(const Declaration& d, const KeyDef& key);
// Reads the record of a position (35 when it no longer exists).
bool Reget(const Declaration& d, std::string_view position);

// A record exactly as it was read: its position and its version then. A record that took
// a deleted one's place, or one rewritten since, is not the record of the identity.
struct RecordIdentity {
  std::string position;
  std::int64_t version = 0;
  bool empty() const { return position.empty(); }
};
// The current record's identity (empty without one).
RecordIdentity Identity(const Declaration& d);
// The low bits of a version change with each rewrite; the rest is drawn once, when the
// record is added.
inline constexpr std::int64_t kVersionState = (std::int64_t{1} << 31) - 1;
// Whether two versions are states of one record (the same one added), at the same rowid.
inline bool SameOrigin(std::int64_t a, std::int64_t b) { return (a & ~kVersionState) == (b & ~kVersionState); }
// Reads the record of an identity while it still is that record; 35 (the buffer left as
// it was) when it is gone, replaced or rewritten since.
bool Reget(const Declaration& d, const RecordIdentity& identity);
// Sequential reading continues at the position: Next reads that record or, when it is
// gone, the one after it.
bool ResetTo(const Declaration& d, std::string_view position);
// Arms change watching for the next read.
void Watch(const Declaration& d);

std::int64_t Records(const Declaration& d);
// The table's size in bytes (record bytes per row plus memo lengths) and of the last read.
std::int64_t Bytes(const Declaration& d);
std::int64_t BytesRead(const Declaration& d);

// Key rebuild: REINDEX, then the integrity check (46 when an index is still damaged).
bool Build(const Declaration& d);
// Driver commands: "Recover=n" waits up to n seconds for the lock at the next open or
// creation; "QUICKSCAN=on" (on an open table) announces one sequential pass, so the
// store keeps little of it cached until "QUICKSCAN=off" or the table's close. The
// answer is always empty.
std::string Send(const Declaration& d, std::string_view command);

// A transaction over the thread's store: 56 when one is active, 57 when the lock is not
// had within `seconds`. Commit ends it; Rollback undoes it (a no-op without one).
bool Logout(int seconds, std::initializer_list<const Declaration*> files);
// The same over a list built at run time.
bool Logout(int seconds, std::span<const Declaration* const> files);
bool Commit();
void Rollback();
bool InTransaction();

}  // namespace lrd::store
