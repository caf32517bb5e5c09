#include "platform/store/instance.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/schema.h"

namespace lrd::store::detail {

namespace {
thread_local std::unordered_map<const Declaration*, Instance> instances;

// The seek from an anchor (k1, ..., kn, _id), one level at a time: level i holds the
// components before i equal and moves component i strictly on. Each level is a plain
// index range, so reading on through many equal keys costs one seek, not a scan of them.
std::string SeekLevel(const Declaration& d, const KeyDef* order, bool forward, std::size_t level) {
  const std::size_t parts = order ? order->parts.size() : 0;
  std::string c;
  for (std::size_t i = 0; i <= level; ++i) {
    const std::string expr = i < parts ? KeyExpr(d, *order, i) : "\"_id\"";
    const bool after = i < parts ? order->parts[i].descending != forward : forward;
    c += (i ? " AND " : "") + expr + (i < level ? " = " : after ? " > " : " < ") + "?" + std::to_string(i + 1);
  }
  return c;
}

// Whether every key component runs the way the row id does: then the whole seek is one
// row-value range on the index, (k1, ..., kn, _id) > (...), in a single statement.
bool OneWay(const KeyDef* order) {
  if (order)
    for (const auto& part : order->parts)
      if (part.descending) return false;
  return true;
}

// (k1, ..., kn, _id) > (...) after an anchor record; from a value alone (a locate),
// (k1, ..., kn) >= (...), which SQLite seeks exactly, equal keys included.
std::string RowValueSeek(const Declaration& d, const KeyDef* order, bool forward, bool fromValue) {
  const std::size_t parts = order ? order->parts.size() : 0;
  const std::size_t last = fromValue ? parts - 1 : parts;
  std::string left = "(", right = "(";
  for (std::size_t i = 0; i <= last; ++i) {
    left += (i ? ", " : "") + (i < parts ? KeyExpr(d, *order, i) : std::string("\"_id\""));
    right += (i ? ", ?" : "?") + std::to_string(i + 1);
  }
  return left + ") " + (forward ? ">" : "<") + (fromValue ? "=" : "") + " " + right + ")";
}

std::string OrderBy(const Declaration& d, const KeyDef* order, bool forward) {
  std::string s = " ORDER BY ";
  if (order)
    for (std::size_t i = 0; i < order->parts.size(); ++i)
      s += KeyExpr(d, *order, i) + ((order->parts[i].descending == forward) ? " DESC, " : ", ");
  return s + "\"_id\"" + (forward ? "" : " DESC");
}

// ", k1, k2" : the order's key expressions read after the fields, but for those a read
// field holds (keyCells >= 0).
std::string KeySelect(const Declaration& d, const KeyDef* order, const std::vector<int>& keyCells = {}) {
  std::string s;
  if (order)
    for (std::size_t i = 0; i < order->parts.size(); ++i)
      if (keyCells.empty() || keyCells[i] < 0) s += ", " + KeyExpr(d, *order, i);
  return s;
}

// "_id", "_version" and the columns of the fields read.
std::string ReadSelect(const Declaration& d, const FieldList& fields) {
  if (fields.empty()) return SelectList(d);
  std::string s = "\"_id\", \"_version\"";
  for (std::size_t f : fields) s += ", " + Column(d.fields()[f]);
  return s;
}

void CaptureRow(const Declaration& d, sqlite3_stmt* s, const KeyDef* order, const FieldList& fields,
                const std::vector<int>& keyCells, ReadRow& row) {
  row.rowid = sqlite3_column_int64(s, 0);
  row.version = sqlite3_column_int64(s, 1);
  row.memoBytes = 0;
  const std::size_t read = fields.empty() ? d.fields().size() : fields.size();
  row.cells.resize(read);
  for (std::size_t i = 0; i < read; ++i) {
    const int col = static_cast<int>(i) + 2;
    ColumnInto(s, col, row.cells[i]);
    if (d.fields()[fields.empty() ? i : fields[i]].IsMemo()) row.memoBytes += sqlite3_column_bytes(s, col);
  }
  const std::size_t parts = order ? order->parts.size() : 0;
  row.keys.resize(parts);
  int col = static_cast<int>(read) + 2;
  for (std::size_t i = 0; i < parts; ++i) {
    if (!keyCells.empty() && keyCells[i] >= 0) row.keys[i] = row.cells[static_cast<std::size_t>(keyCells[i])];
    else ColumnInto(s, col++, row.keys[i]);
  }
}

// The row into the buffer: as the current record when it holds every field.
void Apply(const Declaration& d, Instance& in, ReadRow& row, const FieldList& fields) {
  void* record = d.buffer();
  if (!fields.empty()) {
    for (std::size_t i = 0; i < fields.size(); ++i) d.fields()[fields[i]].write(record, row.cells[i]);
    in.rowid = 0;
    in.checkVersion = false;
    return;
  }
  for (std::size_t f = 0; f < d.fields().size(); ++f) d.fields()[f].write(record, row.cells[f]);
  in.rowid = row.rowid;
  in.version = row.version;
  in.checkVersion = in.watchNext;
  in.watchNext = false;
  in.lastBytes = d.recordBytes() + row.memoBytes;
  in.stored.swap(row.cells);
}

}  // namespace

std::int64_t BoundId(const Anchor& a, bool forward) {
  if (a.mode == Anchor::At) return forward ? a.id - 1 : a.id + 1;
  if (a.mode == Anchor::AtValue) return forward ? 0 : std::numeric_limits<std::int64_t>::max();
  return a.id;
}

bool AnchorAt(const Declaration& d, Instance& in, const KeyDef* order, std::int64_t rowid,
              const std::vector<Cell>& vals, Anchor* out) {
  std::size_t want = order ? order->parts.size() : 0;
  if (vals.size() == want) {
    *out = {true, vals, rowid, Anchor::At};
    return true;
  }
  // Read into a scratch row only: the buffer must stay as it is.
  ReadRow row;
  if (!ReadById(d, in, order, rowid, &row)) return false;
  // The anchor changes only when it is whole: a half one would seek without key values.
  *out = {true, std::move(row.keys), rowid, Anchor::At};
  return true;
}

Instance& InstanceOf(const Declaration& d) {
  auto [it, fresh] = instances.try_emplace(&d);
  if (fresh) Clear(d);
  return it->second;
}

Instance* OpenInstance(const Declaration& d) {
  auto it = instances.find(&d);
  if (it == instances.end() || !it->second.open) {
    SetError(kFileNotOpen);
    return nullptr;
  }
  return &it->second;
}

std::vector<Cell> OrderValues(const Declaration& d, const KeyDef* order) {
  if (!order) return {};
  return KeyValues(d, *order, d.buffer());
}

bool ReadById(const Declaration& d, Instance& in, const KeyDef* order, std::int64_t rowid, ReadRow* row) {
  std::string& sql = in.byIdSql[order];
  if (sql.empty()) sql = "SELECT " + SelectList(d) + KeySelect(d, order) + " FROM " + Quote(d.table()) + " WHERE \"_id\" = ?";
  sqlite3_stmt* s = in.conn->Prepare(sql);
  if (!s) return false;
  StmtGuard guard(s);
  sqlite3_bind_int64(s, 1, rowid);
  int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) {
    SetError(kRecordNotFound);
    return false;
  }
  if (rc != SQLITE_ROW) return SqlFail(rc, in.conn->db());
  CaptureRow(d, s, order, {}, {}, *row);
  return true;
}

ReadQueries& QueriesFor(const Declaration& d, Instance& in, const KeyDef* order, const std::string& extraWhere,
                        const FieldList& fields) {
  return in.queries.try_emplace({order, extraWhere, fields}, d, order, extraWhere, fields).first->second;
}

ReadQueries::ReadQueries(const Declaration& d, const KeyDef* order, std::string extraWhere, FieldList fields)
    : order_(order), extra_(std::move(extraWhere)), fields_(std::move(fields)) {
  // A component compared by its column itself (no upper-cased twin) is the field's value.
  for (std::size_t i = 0; order && i < order->parts.size(); ++i) {
    const std::size_t field = order->fieldIndex[i];
    int cell = -1;
    if (KeyExpr(d, *order, i) == Column(d.fields()[field])) {
      if (fields_.empty()) cell = static_cast<int>(field);
      else if (const auto it = std::find(fields_.begin(), fields_.end(), field); it != fields_.end())
        cell = static_cast<int>(it - fields_.begin());
    }
    keyCells_.push_back(cell);
  }
}

const std::string& ReadQueries::Text(const Declaration& d, bool forward, bool anchored, std::size_t level,
                                     SeekForm form) {
  std::vector<std::string>& texts = texts_[forward];
  const std::size_t parts = order_ ? order_->parts.size() : 0;
  if (texts.empty()) texts.resize(parts + 4);
  std::string& text = texts[!anchored                     ? 0
                            : form == SeekForm::RowValue  ? parts + 2
                            : form == SeekForm::FromValue ? parts + 3
                                                          : level + 1];
  if (text.empty()) {
    std::string where;
    auto add = [&](const std::string& c) {
      if (!c.empty()) where += (where.empty() ? " WHERE " : " AND ") + c;
    };
    if (anchored)
      add(form == SeekForm::Levels ? SeekLevel(d, order_, forward, level)
                                   : RowValueSeek(d, order_, forward, form == SeekForm::FromValue));
    if (order_) add(OptionalCondition(d, *order_));
    if (!extra_.empty()) add("(" + extra_ + ")");
    text = "SELECT " + ReadSelect(d, fields_) + KeySelect(d, order_, keyCells_) + " FROM " + Quote(d.table()) + where +
           OrderBy(d, order_, forward) + " LIMIT ?";
  }
  return text;
}

bool Seek(const Declaration& d, Instance& in, ReadQueries& q, const Anchor& anchor, bool forward,
          const std::vector<Cell>& extraParams, std::size_t limit, RowBatch* rows) {
  const std::int64_t boundId = BoundId(anchor, forward);
  const std::size_t levels = q.order() ? q.order()->parts.size() : 0;
  // Without an anchor one query from the start. With one, where the key runs one way, a
  // read from a value alone (a locate) is one row-value range, which takes in every
  // record of the value, and so is a single record after another in a unique key.
  // Otherwise the deepest level comes first, and a shallower level only for the rows the
  // deeper ones did not have. SQLite seeks a row-value range after a record only as far
  // as its key values, so even one step by it inside a long run of equal keys would pass
  // over the run's earlier records again; a unique key has no such runs.
  const bool oneWay = anchor.set && levels > 0 && OneWay(q.order());
  const SeekForm form = oneWay && anchor.mode == Anchor::AtValue      ? SeekForm::FromValue
                        : oneWay && limit == 1 && q.order()->unique() ? SeekForm::RowValue
                                                                      : SeekForm::Levels;
  const std::size_t first = !anchor.set || form != SeekForm::Levels ? 1 : levels + 1;
  for (std::size_t level = first; limit > 0 && level-- > 0;) {
    sqlite3_stmt* s = in.conn->Prepare(q.Text(d, forward, anchor.set, level, form));
    if (!s) return false;
    StmtGuard guard(s);
    int i = 1;
    if (anchor.set) {
      const std::size_t lastBound = form == SeekForm::Levels ? level : levels;
      for (std::size_t k = 0; k <= lastBound; ++k) {
        if (k < levels) BindCell(s, i++, anchor.vals[k]);
        else if (form != SeekForm::FromValue) sqlite3_bind_int64(s, i++, boundId);
      }
    }
    for (const auto& v : extraParams) BindCell(s, i++, v);
    sqlite3_bind_int64(s, i, static_cast<sqlite3_int64>(limit));
    int rc = SQLITE_DONE;
    while (limit > 0 && (rc = sqlite3_step(s)) == SQLITE_ROW) {
      CaptureRow(d, s, q.order(), q.fields(), q.keyCells(), rows->Add());
      --limit;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return SqlFail(rc, in.conn->db());
  }
  return true;
}

void TakeRow(const Declaration& d, Instance& in, const KeyDef* order, ReadRow& row, Anchor& anchor,
             const FieldList& fields) {
  Apply(d, in, row, fields);
  // Reading on starts from the row as stored: a value the buffer had to cut or clamp
  // would put the row after itself and return it again.
  anchor.set = true;
  anchor.vals.swap(row.keys);
  anchor.id = row.rowid;
  anchor.mode = Anchor::After;
  if (!fields.empty()) return;
  in.readOrder = order;
  in.readKey = anchor.vals;
}

void TakeRow(const Declaration& d, Instance& in, sqlite3_stmt* s) {
  ReadRow row;
  CaptureRow(d, s, nullptr, {}, {}, row);
  Apply(d, in, row, {});
}

bool Step(const Declaration& d, Instance& in, const KeyDef* order, Anchor& anchor, bool forward) {
  RowBatch rows;
  if (!Seek(d, in, QueriesFor(d, in, order, {}), anchor, forward, {}, 1, &rows)) return false;
  if (rows.empty()) {
    SetError(kEndOfFile);
    return false;
  }
  TakeRow(d, in, order, rows[0], anchor);
  return true;
}

}  // namespace lrd::store::detail
