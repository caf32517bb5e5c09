#pragma once
// Which tables of a store need their whole-table integrity check. A check reads the whole
// table, so it runs only when there is reason to suspect damage. When the process's last
// connection to a store closes cleanly, a stamp beside the file records the file as it
// was left (device, inode, size, modification time and the schema). A process whose
// first connection finds the file as stamped trusts every table; the stamp is consumed
// at that moment, so a process that dies while using the file, or while checking it,
// leaves none behind and the next start checks again. A file changed by another program,
// or one on which SQLite reported corruption, is checked table by table at its first open.
#include <sqlite3.h>

#include <string>

namespace lrd::store::detail {

// A connection to the store at `path` (absolute) was opened. Files opened for reading
// only are never stamped: nothing beside them is written.
void NoteConnected(const std::string& path, sqlite3* db, bool readOnly);
// A connection is about to close: the last one of the process stamps the file.
class ClosingConnection {
 public:
  ClosingConnection(const std::string& path, sqlite3* db, bool readOnly);
  ~ClosingConnection();  // after sqlite3_close: counts down, and stamps the file if last

 private:
  const std::string& path_;
  bool stamp_ = false;
  std::string schema_;
};

// Whether the table passed its check, or needs none, while the process holds the store.
bool TableTrusted(const std::string& path, const std::string& table);
void MarkTableChecked(const std::string& path, const std::string& table);
// SQLite reported corruption: check again, and leave no stamp at the close.
void MarkSuspect(const std::string& path);

// The stamp's file name beside the store.
std::string StampPath(const std::string& path);

}  // namespace lrd::store::detail
