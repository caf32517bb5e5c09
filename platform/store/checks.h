#pragma once
// Which tables of a store need their whole-table integrity check. A check reads the whole
// table, so it runs only when there is reason to suspect damage. When the process's last
// connection to a store closes cleanly, a stamp beside the file records the file as it
// was left (device, inode, size, modification time and the schema). A process whose
// first connection finds the file as stamped trusts every table; the stamp is consumed
// at that moment, so a process that dies while using the file, or while checking it,
// leaves none behind and the next start checks again. A file changed by another program
// is probed at each table's first open (its keys' ends against the records) and then
// checked whole in the background, so the first page never waits for the check; a probe
// that meets damage checks the whole table at once. Once damage is seen (reported by
// SQLite, or by a check in the background), every table is checked whole at its next
// open, in this process and, by a mark beside the file, in the next one.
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
// Whether damage was seen: the next open checks the whole table before it opens.
bool Suspect(const std::string& path);
// The whole check of `table` on a thread of its own, on a connection of its own. Damage
// it finds marks the store suspect; a check still running when the process's last
// connection closes is stopped, and the file is then not stamped.
void CheckInBackground(const std::string& path, const std::string& table);

// The stamp's file name beside the store, and that of the mark of damage seen.
std::string StampPath(const std::string& path);
std::string SuspectPath(const std::string& path);

}  // namespace lrd::store::detail
