#pragma once
// The calling thread's SQLite connection to one store file, with its cached statements.
// A connection stays open while a file instance or a transaction uses it.
#include <sqlite3.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace lrd::store::detail {

inline constexpr int kDefaultBusyMs = 2000;

// How a thread's connection to a store file is had.
struct ConnectionWish {
  int busyMs = kDefaultBusyMs;  // the lock wait, also while the connection opens
  bool createStore = false;     // a missing store file is made (else error 2)
  bool readOnly = false;        // opened for reading only: the file is never changed
  bool keepMode = false;        // an existing file keeps its mode (a missing one is still made private)
};

class Connection {
 public:
  // The thread's connection to `storePath` (relative to the current directory), opened
  // when needed; nullptr with the error set when the store cannot be opened. A
  // connection for reading only is one of its own.
  static Connection* For(const std::string& storePath, const ConnectionWish& wish = {});

  ~Connection();
  sqlite3* db() const { return db_; }
  const std::string& path() const { return path_; }

  // A cached prepared statement, reset and unbound; nullptr with the error set on failure.
  sqlite3_stmt* Prepare(const std::string& sql);
  // Runs statements without results; false with the error set on failure.
  bool Exec(const std::string& sql);

  void Acquire() { ++users_; }
  void Release();  // closes the connection when nobody uses it any more

  bool inTransaction = false;
  // Whether the table needs no integrity check at its open (see checks.h): it passed one
  // while the process held a connection to this store, or the store was found as the
  // program left it. With the last connection closed, it is forgotten.
  bool Checked(const std::string& table) const;
  void MarkChecked(const std::string& table);
  void SetBusyMs(int ms) { busyMs_ = ms; }
  // While any table is read in one sequential pass ("QUICKSCAN=on"), the page cache is
  // kept small: the pass reads each page once, so a full cache would only hold memory.
  void BeginScan();
  void EndScan();

 private:
  Connection(sqlite3* db, std::string path, std::string key)
      : db_(db), path_(std::move(path)), key_(std::move(key)) {}
  void CloseIfUnused();
  static int WaitForLock(void* connection, int attempt);

  sqlite3* db_;
  std::string path_;
  std::string key_;  // its entry among the thread's connections
  int busyMs_ = kDefaultBusyMs;
  int waitedMs_ = 0;
  int users_ = 0;
  int scans_ = 0;
  int cacheBeforeScan_ = 0;  // PRAGMA cache_size as it was before the first scan
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

// Resets a statement when the read or write is done, so no statement stays open.
class StmtGuard {
 public:
  explicit StmtGuard(sqlite3_stmt* s) : s_(s) {}
  ~StmtGuard() {
    if (s_) {
      sqlite3_reset(s_);
      sqlite3_clear_bindings(s_);
    }
  }
  StmtGuard(const StmtGuard&) = delete;
  StmtGuard& operator=(const StmtGuard&) = delete;

 private:
  sqlite3_stmt* s_;
};

// Sets the thread's error from an SQLite result code; returns false.
bool SqlFail(int rc, sqlite3* db);

}  // namespace lrd::store::detail
