#include "platform/store/checks.h"

#include "platform/store/private_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace lrd::store::detail {

namespace {

// A whole-table check on a thread of its own; `db` is its connection while it runs.
struct BackgroundCheck {
  std::mutex mutex;
  sqlite3* db = nullptr;
  bool done = false;
};

struct StoreState {
  int connections = 0;
  bool trusted = false;
  bool suspect = false;
  std::set<std::string> tables;
  std::vector<std::shared_ptr<BackgroundCheck>> checks;
};
struct ProcessState {
  std::mutex mutex;
  std::map<std::string, StoreState> stores;
};
// Never destroyed: a thread's connections may close after the statics are gone.
ProcessState& State() {
  static auto* state = new ProcessState;
  return *state;
}

// The schema as SQLite keeps it: a key whose pages were swapped shows here.
std::string SchemaPrint(sqlite3* db) {
  std::string print;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, name, rootpage, sql FROM sqlite_master ORDER BY name", -1, &s, nullptr) !=
      SQLITE_OK)
    return {};
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW)
    for (int i = 0; i < 4; ++i) {
      const auto* t = sqlite3_column_text(s, i);
      print += t ? reinterpret_cast<const char*>(t) : "";
      // Separates the columns, so that "ab", "c" and "a", "bc" give different text.
      print += '\x1f';
    }
  sqlite3_finalize(s);
  // A listing cut short by an error counts as no schema, which leaves the file unstamped or its
  // stamp unmatched.
  if (rc != SQLITE_DONE) return {};
  return std::to_string(std::hash<std::string>{}(print));
}

// The file as it lies now; empty when it cannot be seen, or when a write-ahead log still
// holds changes not in the file.
std::string FilePrint(const std::string& path, const std::string& schema) {
  struct stat st {}, wal {};
  if (schema.empty() || stat(path.c_str(), &st) != 0) return {};
  if (stat((path + "-wal").c_str(), &wal) == 0 && wal.st_size > 0) return {};
  std::ostringstream out;
  out << st.st_dev << ' ' << st.st_ino << ' ' << st.st_size << ' ' << st.st_mtim.tv_sec << ' '
      << st.st_mtim.tv_nsec << ' ' << schema;
  return out.str();
}

bool TakeStamp(const std::string& path, sqlite3* db) {
  std::string stamped;
  {
    std::ifstream in(StampPath(path));
    if (!in || !std::getline(in, stamped)) return false;
  }
  // Removed before the comparison, so a stamp that does not match is used up as well.
  unlink(StampPath(path).c_str());
  const std::string now = FilePrint(path, SchemaPrint(db));
  return !now.empty() && now == stamped;
}

void LeaveStamp(const std::string& path, const std::string& schema) {
  const std::string print = FilePrint(path, schema);
  if (print.empty()) return;
  const std::string stamp = StampPath(path), temporary = stamp + ".new";
  // Written under another name and then renamed, so a partly written stamp never stands under the
  // real name.
  if (!WritePrivateFile(temporary, print + '\n')) {
    unlink(temporary.c_str());
    return;
  }
  if (std::rename(temporary.c_str(), stamp.c_str()) != 0) unlink(temporary.c_str());
}

}  // namespace

std::string StampPath(const std::string& path) { return path + "-checked"; }
std::string SuspectPath(const std::string& path) { return path + "-suspect"; }

void NoteConnected(const std::string& path, sqlite3* db, bool readOnly) {
  std::lock_guard lock(State().mutex);
  StoreState& s = State().stores[path];
  if (s.connections++ != 0) return;
  s.trusted = !readOnly && TakeStamp(path, db);
  // Damage seen by the process before: this one checks every table whole at its open.
  if (!readOnly && unlink(SuspectPath(path).c_str()) == 0) {
    s.suspect = true;
    s.trusted = false;
  }
}

// Must run before sqlite3_close, since the schema is read through db. The object keeps a reference
// to path, so that string has to outlive it.
ClosingConnection::ClosingConnection(const std::string& path, sqlite3* db, bool readOnly) : path_(path) {
  if (readOnly) return;
  {
    std::lock_guard lock(State().mutex);
    auto it = State().stores.find(path_);
    // Two connections closing at the same moment may both see a count of 2; then neither stamps,
    // and the next start merely checks again.
    stamp_ = it != State().stores.end() && it->second.connections == 1 && !it->second.suspect;
  }
  if (!stamp_) return;
  // Closing never waits for another station's lock: a locked file is simply not stamped.
  sqlite3_busy_handler(db, nullptr, nullptr);
  schema_ = SchemaPrint(db);
  stamp_ = !schema_.empty();
}

// Must run after sqlite3_close: closing the last connection can write the log back into the file,
// which changes the size and time that the stamp records.
ClosingConnection::~ClosingConnection() {
  std::lock_guard lock(State().mutex);
  auto& stores = State().stores;
  auto it = stores.find(path_);
  // A connection opened since the constructor ran keeps the count above 0, and then no stamp is
  // written.
  if (it == stores.end() || --it->second.connections > 0) return;
  const bool stamp = stamp_ && !it->second.suspect;
  // Forgets the checked tables and the suspicion too, so the next connection starts afresh. The
  // mutex stays held while the stamp is written, so NoteConnected on another thread looks for it
  // only afterwards.
  stores.erase(it);
  if (stamp) LeaveStamp(path_, schema_);
}

bool TableTrusted(const std::string& path, const std::string& table) {
  std::lock_guard lock(State().mutex);
  auto it = State().stores.find(path);
  return it != State().stores.end() && (it->second.trusted || it->second.tables.count(table) != 0);
}

void MarkTableChecked(const std::string& path, const std::string& table) {
  std::lock_guard lock(State().mutex);
  State().stores[path].tables.insert(table);
}

void MarkSuspect(const std::string& path) {
  std::lock_guard lock(State().mutex);
  StoreState& s = State().stores[path];
  s.suspect = true;
  s.trusted = false;
  s.tables.clear();
  // The mark outlives the process, also one that dies before its last connection closes.
  WritePrivateFile(SuspectPath(path), "\n");
}

bool Suspect(const std::string& path) {
  std::lock_guard lock(State().mutex);
  auto it = State().stores.find(path);
  return it != State().stores.end() && it->second.suspect;
}

namespace {

// The whole check, as the open would run it; false only for damage it found.
bool RunCheck(BackgroundCheck& check, const std::string& path, const std::string& table) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return true;
  }
  {
    std::lock_guard lock(check.mutex);
    check.db = db;
  }
  std::string quoted = "'";
  for (char ch : table) quoted += ch == '\'' ? std::string("''") : std::string(1, ch);
  sqlite3_stmt* s = nullptr;
  bool sound = true, finished = false;
  if (sqlite3_prepare_v2(db, ("PRAGMA integrity_check(" + quoted + "')").c_str(), -1, &s, nullptr) == SQLITE_OK) {
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const auto* line = sqlite3_column_text(s, 0);
      if (!line || std::string(reinterpret_cast<const char*>(line)) != "ok") sound = false;
    }
    finished = rc == SQLITE_DONE;
    // Damage that stops the check is damage too; a stop or a lock is not.
    if ((rc & 0xff) == SQLITE_CORRUPT) sound = false;
  }
  sqlite3_finalize(s);
  {
    std::lock_guard lock(check.mutex);
    check.db = nullptr;
    check.done = finished || !sound;
  }
  sqlite3_close(db);
  return sound;
}

}  // namespace

void CheckInBackground(const std::string& path, const std::string& table) {
  auto check = std::make_shared<BackgroundCheck>();
  {
    std::lock_guard lock(State().mutex);
    State().stores[path].checks.push_back(check);
  }
  std::thread([check, path, table] {
    if (!RunCheck(*check, path, table)) MarkSuspect(path);
  }).detach();
}

}  // namespace lrd::store::detail
