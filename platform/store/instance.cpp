#include "platform/store/instance.h"

#include <limits>
#include <unordered_map>

#include "platform/store/error.h"
#include "platform/store/schema.h"

namespace lrd::store::detail {

namespace {
thread_local std::unordered_map<const Declaration*, Instance> instances;

void ClearBuffer(const Declaration& d) {
  void* r = d.buffer();
  for (const auto& f : d.fields()) f.clear(r);
}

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

std::string OrderBy(const Declaration& d, const KeyDef* order, bool forward) {
  std::string s = " ORDER BY ";
  if (order)
    for (std::size_t i = 0; i < order->parts.size(); ++i)
      s += KeyExpr(d, *order, i) + ((order->parts[i].descending == forward) ? " DESC, " : ", ");
  return s + "\"_id\"" + (forward ? "" : " DESC");
}

}  // namespace

Anchor Bound(const Anchor& a, bool forward) {
  Anchor b = a;
  b.mode = Anchor::After;
  if (a.mode == Anchor::At) b.id = forward ? a.id - 1 : a.id + 1;
  if (a.mode == Anchor::AtValue) b.id = forward ? 0 : std::numeric_limits<std::int64_t>::max();
  return b;
}

bool AnchorAt(const Declaration& d, Instance& in, const KeyDef* order, std::int64_t rowid,
              const std::vector<Cell>& vals, Anchor* out) {
  std::size_t want = order ? order->parts.size() : 0;
  *out = {true, vals, rowid, Anchor::At};
  if (vals.size() == want) return true;
  sqlite3_stmt* s = in.conn->Prepare("SELECT " + SelectList(d) + " FROM " + Quote(d.table()) + " WHERE \"_id\" = ?");
  if (!s) return false;
  StmtGuard guard(s);
  sqlite3_bind_int64(s, 1, rowid);
  int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) {
    SetError(35);
    return false;
  }
  if (rc != SQLITE_ROW) return SqlFail(rc, in.conn->db());
  // Read into a scratch copy of the values only: the buffer must stay as it is.
  std::vector<Cell> row;
  for (std::size_t f = 0; f < d.fields().size(); ++f) row.push_back(ColumnCell(s, static_cast<int>(f) + 2));
  out->vals.clear();
  if (order)
    for (std::size_t i = 0; i < order->parts.size(); ++i) out->vals.push_back(KeyValueOfCell(d, *order, i, row[order->fieldIndex[i]]));
  return true;
}

Instance& InstanceOf(const Declaration& d) {
  auto [it, fresh] = instances.try_emplace(&d);
  if (fresh) ClearBuffer(d);
  return it->second;
}

Instance* OpenInstance(const Declaration& d) {
  auto it = instances.find(&d);
  if (it == instances.end() || !it->second.open) {
    SetError(37);
    return nullptr;
  }
  return &it->second;
}

std::vector<Cell> OrderValues(const Declaration& d, const KeyDef* order) {
  if (!order) return {};
  return KeyValues(d, *order, d.buffer());
}

void TakeRow(const Declaration& d, Instance& in, sqlite3_stmt* s) {
  ReadRecord(d, s, d.buffer());
  in.rowid = sqlite3_column_int64(s, 0);
  in.version = sqlite3_column_int64(s, 1);
  in.checkVersion = in.watchNext;
  in.watchNext = false;
  in.lastBytes = d.recordBytes();
  for (std::size_t f = 0; f < d.fields().size(); ++f)
    if (d.fields()[f].IsMemo()) in.lastBytes += sqlite3_column_bytes(s, static_cast<int>(f) + 2);
}

bool Step(const Declaration& d, Instance& in, const KeyDef* order, Anchor& anchor, bool forward,
          const std::string& extraWhere, const std::vector<Cell>& extraParams) {
  const Anchor bound = Bound(anchor, forward);
  // Without an anchor one query from the start; with one, the deepest level first.
  const std::size_t levels = order ? order->parts.size() : 0;
  for (std::size_t level = levels + 1; level-- > 0;) {
    std::string where;
    auto add = [&](const std::string& c) {
      if (!c.empty()) where += (where.empty() ? " WHERE " : " AND ") + c;
    };
    if (anchor.set) add(SeekLevel(d, order, forward, level));
    if (order) add(OptionalCondition(d, *order));
    if (!extraWhere.empty()) add("(" + extraWhere + ")");
    std::string sql =
        "SELECT " + SelectList(d) + " FROM " + Quote(d.table()) + where + OrderBy(d, order, forward) + " LIMIT 1";
    sqlite3_stmt* s = in.conn->Prepare(sql);
    if (!s) return false;
    StmtGuard guard(s);
    int i = 1;
    if (anchor.set) {
      for (std::size_t k = 0; k <= level; ++k) {
        if (k < levels) BindCell(s, i++, bound.vals[k]);
        else sqlite3_bind_int64(s, i++, bound.id);
      }
    }
    for (const auto& v : extraParams) BindCell(s, i++, v);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) {
      if (anchor.set && level > 0) continue;
      SetError(33);
      return false;
    }
    if (rc != SQLITE_ROW) return SqlFail(rc, in.conn->db());
    TakeRow(d, in, s);
    anchor = {true, OrderValues(d, order), in.rowid, Anchor::After};
    in.readOrder = order;
    in.readKey = anchor.vals;
    return true;
  }
  SetError(33);
  return false;
}

}  // namespace lrd::store::detail
