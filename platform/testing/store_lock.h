#pragma once
// Another program's lock on a store file, for tests, and a counted clock for the store's
// lock waits, so a wait of seconds passes at once.
#include <atomic>
#include <string>

struct sqlite3;

namespace lrd::testing {

class StoreLock {
 public:
  // exclusive: no other connection can even open the file; otherwise only writes wait.
  explicit StoreLock(const std::string& path = "LD.db", bool exclusive = false);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  bool held() const { return db_ != nullptr; }
  void Release();

 private:
  sqlite3* db_ = nullptr;
};

// While it lives the store's lock waits only count their milliseconds; the lock given
// (if any) is released once `releaseAtMs` have been waited.
class LockClock {
 public:
  explicit LockClock(StoreLock* lock = nullptr, int releaseAtMs = 0);
  ~LockClock();
  LockClock(const LockClock&) = delete;
  LockClock& operator=(const LockClock&) = delete;
  static int waitedMs();

 private:
  static void Sleep(int ms);
  static inline std::atomic<int> waited_{0};
  static inline std::atomic<int> releaseAt_{0};
  static inline std::atomic<StoreLock*> lock_{nullptr};
};

}  // namespace lrd::testing
