#pragma once
// What a list engine read, step by step, for a raw SQLite twin to read again: the
// SELECTs the thread's connection to a store runs while a step runs, each with the
// values it was run with, and the BEGIN and COMMIT of the snapshots around them. The twin prepares each statement once and binds the values,
// as the engine does, so SQLite plans both alike (values written into the text would
// let it fold them into the plan).
#include <sqlite3.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lrd::bench {

struct CapturedValue {
  int type = SQLITE_NULL;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
  long long integer = 0;
  double real = 0;
  std::string bytes;  // text or blob
};

struct CapturedStatement {
  std::string sql;  // with its parameters
  std::map<int, CapturedValue> values;  // by parameter number
};

using CapturedSteps = std::vector<std::vector<CapturedStatement>>;

// Calls step(0) .. step(steps - 1) with the statements of the thread's connection to
// `storePath` captured, one list of them per step. The connection must be open.
CapturedSteps CaptureSteps(const std::string& storePath, int steps, const std::function<void(int)>& step);

// The captured steps read again on a connection of its own, one step per call and from
// the first again after the last: every row, every column as the reader asks for it.
class RawReplay {
 public:
  enum class Columns { AsText, AsStored };  // every column as text, or as its stored type gives it
  RawReplay(const std::string& storePath, const CapturedSteps& steps, Columns columns = Columns::AsText);
  ~RawReplay();
  RawReplay(const RawReplay&) = delete;
  RawReplay& operator=(const RawReplay&) = delete;

  std::size_t Step();  // the rows read

 private:
  struct Run {
    sqlite3_stmt* statement;
    const std::map<int, CapturedValue>* values;
  };
  sqlite3* db_ = nullptr;
  Columns columns_;
  std::map<std::string, sqlite3_stmt*> prepared_;
  std::vector<std::vector<Run>> plan_;
  std::size_t next_ = 0;
  std::string taken_;  // the column last read
};

}  // namespace lrd::bench
