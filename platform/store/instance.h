#pragma once
// The calling thread's instance of a file: its connection, current record and the anchor
// of sequential reading. Internal to the store.
#include <cstdint>
#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/cell.h"
#include "platform/store/connection.h"
#include "platform/store/declaration.h"

namespace lrd::store::detail {

// Where sequential reading continues in an order: from the start (not set), after the
// record (vals, id), at it (a following read gives it again), or at the key value vals.
struct Anchor {
  enum Mode { After, At, AtValue };
  bool set = false;
  std::vector<Cell> vals;
  std::int64_t id = 0;
  Mode mode = After;
};
// The row id that, with the anchor's key values, bounds a read in one direction exclusively.
std::int64_t BoundId(const Anchor& a, bool forward);

// The fields a read takes, as indexes into the declaration's fields in ascending order;
// empty: every field.
using FieldList = std::vector<std::size_t>;

// A row as read, before it is taken into the buffer.
struct ReadRow {
  std::int64_t rowid = 0;
  std::int64_t version = 0;
  std::int64_t memoBytes = 0;
  std::vector<Cell> cells;  // the fields read, in the order of their list
  std::vector<Cell> keys;   // the read order's key values, as the index holds them
};

// The rows of one seek. Rows stay when the batch is cleared, so the next seek reads into
// the strings they already hold instead of allocating new ones.
class RowBatch {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }
  ReadRow& operator[](std::size_t i) { return rows_[i]; }
  ReadRow& Add() {
    if (size_ == rows_.size()) rows_.emplace_back();
    return rows_[size_++];
  }

 private:
  std::vector<ReadRow> rows_;
  std::size_t size_ = 0;
};

// How an anchored read seeks: key level by key level, as one row-value range after a
// record, or as one row-value range from a value alone.
enum class SeekForm { Levels, RowValue, FromValue };

// The SQL texts of reading on in one order under one extra condition, selecting one list
// of fields, each built at its first use: per direction the read from the start and the
// read at each seek level. The row count is bound, so a single read and a page share one
// text.
class ReadQueries {
 public:
  ReadQueries(const Declaration& d, const KeyDef* order, std::string extraWhere, FieldList fields);
  const KeyDef* order() const { return order_; }
  const FieldList& fields() const { return fields_; }
  // Per key component: the read field that holds its value as the index does, or -1
  // when its expression is selected after the fields.
  const std::vector<int>& keyCells() const { return keyCells_; }
  // `level` counts only when anchored and not read as one row-value range.
  const std::string& Text(const Declaration& d, bool forward, bool anchored, std::size_t level, SeekForm form);

 private:
  const KeyDef* order_;
  std::string extra_;
  FieldList fields_;
  std::vector<int> keyCells_;
  std::vector<std::string> texts_[2];  // [forward]: 0 from the start, 1 + level, then the two row-value ranges
};

struct Instance {
  Connection* conn = nullptr;
  bool open = false;
  std::int64_t rowid = 0;  // current record, 0 = none
  std::int64_t version = 0;
  bool watchNext = false;     // the next read is watched
  bool checkVersion = false;  // the current record was read watched
  const KeyDef* order = nullptr;  // nullptr = record order
  Anchor anchor;
  const KeyDef* readOrder = nullptr;  // the order the current record was read in
  std::vector<Cell> readKey;          // its key values in that order, as read
  std::vector<Cell> stored;           // its fields as stored: a rewrite writes only what differs
  std::int64_t lastBytes = 0;
  int recoverMs = 0;  // a pending "Recover=" wait for the next open
  bool scanning = false;  // "QUICKSCAN=on" was sent while open
  // Read texts by order, extra condition and fields; entries stay, so references to them do.
  std::map<std::tuple<const KeyDef*, std::string, FieldList>, ReadQueries> queries;
  std::map<const KeyDef*, std::string> byIdSql;  // reads of one row by rowid, per order
  std::map<const KeyDef*, std::string> getSql;   // reads of one row by key value, per key
};

// The thread's instance (created cleared on first use, with the thread's buffer cleared).
Instance& InstanceOf(const Declaration& d);
// The instance when the file is open; nullptr with error 37 otherwise.
Instance* OpenInstance(const Declaration& d);

// Reads the row of a rowid with its key values in `order` (35 when it is gone).
bool ReadById(const Declaration& d, Instance& in, const KeyDef* order, std::int64_t rowid, ReadRow* row);
// The instance's read texts for an order (nullptr: record order), extra condition and fields.
ReadQueries& QueriesFor(const Declaration& d, Instance& in, const KeyDef* order, const std::string& extraWhere,
                        const FieldList& fields = {});

// Appends up to `limit` rows after the anchor (forward) or before it, in the texts' order,
// with the extra condition's bound values; each statement is reset before it returns.
// False with the error set when a query fails (rows read before it are kept).
bool Seek(const Declaration& d, Instance& in, ReadQueries& q, const Anchor& anchor, bool forward,
          const std::vector<Cell>& extraParams, std::size_t limit, RowBatch* rows);
// Takes a row read with every field as the current record, read in `order`, and moves
// the anchor after it; the row is left with the cells it replaced, for reuse. A row of
// some fields only writes those into the buffer and leaves no current record, so no
// rewrite or delete can act on a record the buffer holds only in part.
void TakeRow(const Declaration& d, Instance& in, const KeyDef* order, ReadRow& row, Anchor& anchor,
             const FieldList& fields = {});

// Reads the row after the anchor (forward) or before it into the buffer, in `order`.
// End: false with error 33.
bool Step(const Declaration& d, Instance& in, const KeyDef* order, Anchor& anchor, bool forward);
// Takes the row a statement stands on (columns of SelectList) as the current record.
void TakeRow(const Declaration& d, Instance& in, sqlite3_stmt* s);
// Key values of the buffer in `order` (the rowid alone for record order).
std::vector<Cell> OrderValues(const Declaration& d, const KeyDef* order);
// The anchor at a record identity in `order`: its key values as read when they belong to
// that order, else those of the row as stored (35 when it is gone).
bool AnchorAt(const Declaration& d, Instance& in, const KeyDef* order, std::int64_t rowid,
              const std::vector<Cell>& vals, Anchor* out);

}  // namespace lrd::store::detail
