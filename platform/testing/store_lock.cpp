/*
 * Holds a lock by keeping a SQLite transaction open on a connection of its own, and lets go by
 * ending it. LockClock puts a counting function in place of the store's sleep, so the waiting code
 * itself triggers the release once enough time has been counted.
 */
#include "platform/testing/store_lock.h"

#include <sqlite3.h>

#include "platform/store/lock_wait.h"

namespace lrd::testing {

StoreLock::StoreLock(const std::string& path, bool exclusive) {
  const char* sql = exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;" : "BEGIN IMMEDIATE;";
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK || sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
    Release();
}

StoreLock::~StoreLock() { Release(); }

void StoreLock::Release() {
  // Makes a second call harmless, such as the destructor's after an early release.
  if (!db_) return;
  sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
}

LockClock::LockClock(StoreLock* lock, int releaseAtMs) {
  // The counters are set before the hook goes in, so the first wait already sees them.
  waited_ = 0;
  releaseAt_ = releaseAtMs;
  lock_ = lock;
  store::SetLockSleep(Sleep);
}

LockClock::~LockClock() {
  store::SetLockSleep(nullptr);
  lock_ = nullptr;
}

int LockClock::waitedMs() { return waited_; }

void LockClock::Sleep(int ms) {
  // The exchange hands the pointer to one caller, so later waits do not release again.
  if ((waited_ += ms) >= releaseAt_)
    if (StoreLock* lock = lock_.exchange(nullptr)) lock->Release();
}

}  // namespace lrd::testing
