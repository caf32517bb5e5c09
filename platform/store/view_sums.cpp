// Sums over a view: looked up where the store keeps them, else summed in SQL. Each
// amount is rounded to whole cents before it is added, so the sums are exact whatever
// their count.
#include "platform/store/connection.h"
#include "platform/store/error.h"
#include "platform/store/kept_sums.h"
#include "platform/store/schema.h"
#include "platform/store/view.h"

namespace lrd::store {

using namespace detail;

// The kept sum the view's records make up: all of the order's, or one group value's.
std::optional<bool> View::KeptSumCents(std::string_view amount, std::int64_t* cents) {
  if (!KeepsSums(d_) || d_.field(amount) != d_.field(d_.sums().amount)) return std::nullopt;
  KeptSumOf of{.key = order_};
  if (filter_) {
    if (d_.sums().group.empty()) return std::nullopt;
    of.groupUpper = UpperEqualsValue(*filter_, d_, static_cast<std::size_t>(d_.fieldIndex(d_.sums().group)), compiled_);
    if (!of.groupUpper) return std::nullopt;
  }
  Instance* in = OpenInstance(d_);
  if (!in) return false;
  return LookUpKeptSum(*in->conn, d_, of, cents);
}

bool View::SumCents(std::string_view amount, std::string_view group,
                    std::vector<std::pair<std::int64_t, std::int64_t>>* sums) {
  ClearError();
  sums->clear();
  if (group.empty()) {
    std::int64_t cents = 0;
    if (const std::optional<bool> kept = KeptSumCents(amount, &cents)) {
      if (*kept) sums->emplace_back(0, cents);
      return *kept;
    }
  }
  Instance* in = OpenInstance(d_);
  if (!in) return false;
  const FieldDef* amountField = d_.field(amount);
  const FieldDef* groupField = d_.field(group);
  if (!amountField || (!group.empty() && !groupField)) {
    SetError(kInvalidFilter);
    return false;
  }
  std::string where;
  auto add = [&](const std::string& c) {
    if (!c.empty()) where += (where.empty() ? " WHERE " : " AND ") + c;
  };
  if (order_) add(OptionalCondition(d_, *order_));
  if (!compiled_.sql.empty()) add("(" + compiled_.sql + ")");
  const std::string by = groupField ? Column(*groupField) : "0";
  sqlite3_stmt* s = in->conn->Prepare("SELECT " + by + ", SUM(CAST(ROUND(" + Column(*amountField) +
                                      " * 100) AS INTEGER)) FROM " + Quote(d_.table()) + where +
                                      (groupField ? " GROUP BY " + by : std::string()));
  if (!s) return false;
  StmtGuard guard(s);
  for (std::size_t i = 0; i < compiled_.params.size(); ++i) BindCell(s, static_cast<int>(i) + 1, compiled_.params[i]);
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) sums->emplace_back(sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1));
  if (rc != SQLITE_DONE) return SqlFail(rc, in->conn->db());
  return true;
}

}  // namespace lrd::store
