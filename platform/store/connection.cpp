#include "platform/store/connection.h"

#include "platform/store/changes.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <unistd.h>

#include "platform/store/changes.h"
#include "platform/store/checks.h"
#include "platform/store/error.h"
#include "platform/store/lock_wait.h"
#include "platform/store/names.h"
#include "platform/store/private_file.h"
#include "platform/text/day.h"

namespace lrd::store::detail {

namespace {

thread_local std::unordered_map<std::string, std::unique_ptr<Connection>> connections;

// A cache of up to 16 MB (filled only as pages are read) keeps the pages a list moves
// over in memory, so a locate or thumb drag over 100,000 records reads as few pages from
// the file as over 1,000. A sequential pass keeps only the keys' upper levels and the
// pages it is reading.
constexpr int kListCacheKiB = 16384;
constexpr int kScanCacheKiB = 256;

std::string CacheSizePragma(int kib) { return "PRAGMA cache_size=-" + std::to_string(kib) + ";"; }

// Functions filters use over columns; only queries call them, so the file stays
// readable without them.
void Upper(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  std::string u = NoCaseText(p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(argv[0]))) : "");
  sqlite3_result_text(ctx, u.data(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

template <int (*Part)(text::Day)>
void DatePart(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto day = static_cast<text::Day>(sqlite3_value_int64(argv[0]));
  sqlite3_result_int(ctx, text::IsValidDay(day) ? Part(day) : 0);
}

void RegisterFunctions(sqlite3* db) {
  constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function_v2(db, "lrd_upper", 1, flags, nullptr, Upper, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "lrd_year", 1, flags, nullptr, DatePart<text::Year>, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "lrd_month", 1, flags, nullptr, DatePart<text::Month>, nullptr, nullptr, nullptr);
}

// The path as a URI path: the characters URIs reserve are escaped.
std::string UriPath(const std::string& path) {
  std::string out;
  for (unsigned char ch : path) {
    if (ch == '%' || ch == '?' || ch == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", ch);
      out += buf;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out;
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  return ec ? path : abs.lexically_normal().string();
}

// An open that fails says little; tell a missing or unwritable folder apart.
void OpenFailure(int rc, sqlite3* db, const std::string& path) {
  auto dir = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    SetError(kPathNotFound, {}, std::to_string(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  } else if (access(dir.c_str(), W_OK) != 0 || (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0)) {
    SetError(kAccessDenied, {}, std::to_string(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  } else {
    SqlFail(rc, db);
  }
}

}  // namespace

bool SqlFail(int rc, sqlite3* db) {
  int ext = db ? sqlite3_extended_errcode(db) : rc;
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  int code = kFileSystemError;
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: code = kFileLocked; break;
    case SQLITE_CONSTRAINT:
      if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY) code = kDuplicateKey;
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: code = kAccessDenied; break;
    case SQLITE_CORRUPT:
      // Damage found while the file is in use: the next open checks the whole table and
      // offers the key rebuild for a damaged index.
      if (ext == SQLITE_CORRUPT_INDEX) code = kKeysMustBeRebuilt;
      if (db) MarkSuspect(sqlite3_db_filename(db, "main"));
      break;
    default: break;
  }
  SetError(code, {}, std::to_string(ext), msg);
  return false;
}

Connection* Connection::For(const std::string& storePath, const ConnectionWish& wish) {
  std::string path = AbsolutePath(storePath);
  std::string key = wish.readOnly ? path + "\n(read only)" : path;
  if (auto it = connections.find(key); it != connections.end()) {
    it->second->SetBusyMs(wish.busyMs);
    return it->second.get();
  }
  std::error_code ec;
  if (!wish.createStore && !std::filesystem::exists(path, ec)) {
    SetError(kFileNotFound);
    return nullptr;
  }
  // A creation that fails here fails SQLite's open below with its own error.
  if (!wish.readOnly) KeepPrivate(path, wish.keepMode);
  // A file for reading only is opened immutable: no lock, no -wal or -shm beside it.
  std::string uri = wish.readOnly ? "file:" + UriPath(path) + "?mode=ro&immutable=1" : path;
  int flags = wish.readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    OpenFailure(rc, db, path);
    sqlite3_close(db);
    return nullptr;
  }
  auto c = std::unique_ptr<Connection>(new Connection(db, path, key));
  NoteConnected(path, db, wish.readOnly);
  c->SetBusyMs(wish.busyMs);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_handler(db, WaitForLock, c.get());
  CountRowChanges(db);
  RegisterFunctions(db);
  // WAL needs a write; a read-only or foreign file fails here already.
  if (!wish.readOnly) {
    char* err = nullptr;
    rc = sqlite3_exec(db, ("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; " + CacheSizePragma(kListCacheKiB)).c_str(),
                      nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) {
      OpenFailure(rc, db, path);
      return nullptr;  // the connection closes with c
    }
  }
  return connections.emplace(key, std::move(c)).first->second.get();
}

void Connection::BeginScan() {
  if (scans_++ > 0) return;
  sqlite3_stmt* s = nullptr;
  cacheBeforeScan_ = -kListCacheKiB;
  if (sqlite3_prepare_v2(db_, "PRAGMA cache_size", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    cacheBeforeScan_ = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  // Pages beyond the smaller size are given back at once. A failed pragma leaves the
  // cache as it was: only memory is at stake.
  sqlite3_exec(db_, CacheSizePragma(kScanCacheKiB).c_str(), nullptr, nullptr, nullptr);
}

void Connection::EndScan() {
  if (scans_ == 0 || --scans_ > 0) return;
  const std::string restore = "PRAGMA cache_size=" + std::to_string(cacheBeforeScan_) + ";";
  sqlite3_exec(db_, restore.c_str(), nullptr, nullptr, nullptr);
}

// Waits in growing steps, as SQLite's own busy timeout does, until the budget is spent.
int Connection::WaitForLock(void* connection, int attempt) {
  static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
  auto* c = static_cast<Connection*>(connection);
  if (attempt == 0) c->waitedMs_ = 0;
  const int left = c->busyMs_ - c->waitedMs_;
  if (left <= 0) return 0;
  const int step = std::min(left, kSteps[std::min<std::size_t>(static_cast<std::size_t>(attempt), std::size(kSteps) - 1)]);
  SleepForLock(step);
  c->waitedMs_ += step;
  return 1;
}

Connection::~Connection() {
  for (auto& [sql, s] : cache_) sqlite3_finalize(s);
  ClosingConnection closing(path_, db_, key_ != path_);
  sqlite3_close(db_);
}

bool Connection::Checked(const std::string& table) const { return TableTrusted(path_, table); }

void Connection::MarkChecked(const std::string& table) { MarkTableChecked(path_, table); }

sqlite3_stmt* Connection::Prepare(const std::string& sql) {
  auto it = cache_.find(sql);
  if (it != cache_.end()) return it->second;
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  if (rc != SQLITE_OK) {
    SqlFail(rc, db_);
    return nullptr;
  }
  cache_.emplace(sql, s);
  return s;
}

bool Connection::Exec(const std::string& sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
  sqlite3_free(err);
  return rc == SQLITE_OK || SqlFail(rc, db_);
}

void Connection::Release() {
  --users_;
  CloseIfUnused();
}

void Connection::CloseIfUnused() {
  if (users_ > 0 || inTransaction) return;
  connections.erase(key_);  // destroys this
}

}  // namespace lrd::store::detail
