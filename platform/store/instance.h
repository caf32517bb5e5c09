#pragma once
// The calling thread's instance of a file: its connection, current record and the anchor
// of sequential reading. Internal to the store.
#include <cstdint>
#include <string>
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
// The anchor as an exclusive bound for a read in one direction.
Anchor Bound(const Anchor& a, bool forward);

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
  std::int64_t lastBytes = 0;
  int recoverMs = 0;  // a pending "Recover=" wait for the next open
};

// The thread's instance (created cleared on first use, with the thread's buffer cleared).
Instance& InstanceOf(const Declaration& d);
// The instance when the file is open; nullptr with error 37 otherwise.
Instance* OpenInstance(const Declaration& d);

// Reads the row after the anchor (forward) or before it into the buffer, in `order`,
// restricted by an extra SQL condition with its bound values. End: false with error 33.
bool Step(const Declaration& d, Instance& in, const KeyDef* order, Anchor& anchor, bool forward,
          const std::string& extraWhere = {}, const std::vector<Cell>& extraParams = {});
// Takes the row a statement stands on (columns of SelectList) as the current record.
void TakeRow(const Declaration& d, Instance& in, sqlite3_stmt* s);
// Key values of the buffer in `order` (the rowid alone for record order).
std::vector<Cell> OrderValues(const Declaration& d, const KeyDef* order);
// The anchor at a record identity in `order`: its key values as read when they belong to
// that order, else those of the row as stored (35 when it is gone).
bool AnchorAt(const Declaration& d, Instance& in, const KeyDef* order, std::int64_t rowid,
              const std::vector<Cell>& vals, Anchor* out);

}  // namespace lrd::store::detail
