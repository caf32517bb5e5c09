/*
 * Counts row writes in one atomic that SQLite's update hook raises on whichever thread writes, for
 * every connection passed to CountRowChanges.
 */
#include "platform/store/changes.h"

#include <sqlite3.h>

#include <atomic>

namespace lrd::store {
namespace {

std::atomic<std::uint64_t> rowChanges = 0;

void NoteRowChange(void*, int, const char*, const char*, sqlite3_int64) { ++rowChanges; }

}  // namespace

std::uint64_t RowChanges() { return rowChanges; }

void CountRowChanges(sqlite3* db) { sqlite3_update_hook(db, NoteRowChange, nullptr); }

}  // namespace lrd::store
