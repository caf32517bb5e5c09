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

// "(e1, e2, _id) > (?1, ?2, ?3)" when all components run one way, else the nested form
// led by a bound on the first component so an index range still applies.
std::string SeekCondition(const Declaration& d, const KeyDef* order, bool forward) {
  std::vector<std::string> exprs;
  std::vector<bool> after;  // per component: "after" means greater
  if (order)
    for (std::size_t i = 0; i < order->parts.size(); ++i) {
      exprs.push_back(KeyExpr(d, *order, i));
      after.push_back(order->parts[i].descending != forward);
    }
  exprs.push_back("\"_id\"");
  after.push_back(forward);
  auto param = [](std::size_t i) { return "?" + std::to_string(i + 1); };
  bool uniform = true;
  for (bool a : after) uniform = uniform && a == after[0];
  if (uniform) {
    std::string l, r;
    for (std::size_t i = 0; i < exprs.size(); ++i) {
      l += (i ? ", " : "") + exprs[i];
      r += (i ? ", " : "") + param(i);
    }
    if (exprs.size() == 1) return l + (after[0] ? " > " : " < ") + r;
    return "(" + l + ") " + (after[0] ? "> (" : "< (") + r + ")";
  }
  std::string nested = exprs.back() + (after.back() ? " > " : " < ") + param(exprs.size() - 1);
  for (std::size_t i = exprs.size() - 1; i-- > 0;)
    nested = "(" + exprs[i] + (after[i] ? " > " : " < ") + param(i) + " OR (" + exprs[i] + " = " + param(i) +
             " AND " + nested + "))";
  return exprs[0] + (after[0] ? " >= " : " <= ") + param(0) + " AND " + nested;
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
  std::string where;
  auto add = [&](const std::string& c) {
    if (!c.empty()) where += (where.empty() ? " WHERE " : " AND ") + c;
  };
  Anchor bound = Bound(anchor, forward);
  if (anchor.set) add(SeekCondition(d, order, forward));
  if (order) add(OptionalCondition(d, *order));
  if (!extraWhere.empty()) add("(" + extraWhere + ")");
  std::string sql = "SELECT " + SelectList(d) + " FROM " + Quote(d.table()) + where + OrderBy(d, order, forward) + " LIMIT 1";
  sqlite3_stmt* s = in.conn->Prepare(sql);
  if (!s) return false;
  StmtGuard guard(s);
  int i = 1;
  if (anchor.set) {
    for (const auto& v : bound.vals) BindCell(s, i++, v);
    sqlite3_bind_int64(s, i++, bound.id);
  }
  for (const auto& v : extraParams) BindCell(s, i++, v);
  int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) {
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

}  // namespace lrd::store::detail
