// What a list reads beyond its page after a rebuild: the first and last key for the
// thumb stops, the sums of a totals list, and the borrower of a lent item.
#include "core/browse/browse_list.h"
#include "core/store/record_copy.h"
#include "platform/store/error.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"

namespace lrd {

namespace {

// The whole record buffer, put back after reads that are not meant to change it.
class SavedBuffer {
 public:
  explicit SavedBuffer(const store::Declaration& d) : d_(d), copy_(TakeCopy(d)) {}
  ~SavedBuffer() { RestoreCopy(d_, copy_); }
  SavedBuffer(const SavedBuffer&) = delete;
  SavedBuffer& operator=(const SavedBuffer&) = delete;

 private:
  const store::Declaration& d_;
  const RecordCopy copy_;
};

}  // namespace

// The key value of the last or first record of the view; nothing on an empty view.
std::optional<text::Value> BrowseList::ReadKeyValue(bool last) {
  OpenView();
  if (!(last ? view_->Previous() : view_->Next())) {
    if (store::ErrorCode() != store::kEndOfFile) ReadFailed();
    return std::nullopt;
  }
  return LocatorField(Order()).get(s_.file->buffer());
}

void BrowseList::BuildStops() {
  const SortOrderSetting& o = Order();
  if (s_.totals.kind != TotalsKind::None && !s_.totals.afterPage) ComputeTotals();
  if (s_.totals.kind != TotalsKind::None && s_.totals.afterPage && !totalsDue_) {
    totalsDue_ = true;
    window_->Post(kTotalsDue, c_.list);
  }
  if (failed_ || (o.stops == StopsKind::None && !o.stopReadsOnly)) return;
  SavedBuffer keep(*s_.file);
  const std::optional<text::Value> high = ReadKeyValue(true);
  if (!high) return;
  const std::optional<text::Value> low = ReadKeyValue(false);
  if (!low) return;
  ThumbStops& stops = stops_[OrderIndex()];
  // A rebuild over the same first and last keys keeps the stops it has.
  auto& from = stopsFrom_[OrderIndex()];
  if (!stops.empty() && from.first == *low && from.second == *high) return;
  from = {*low, *high};
  if (o.stops == StopsKind::Text)
    stops = ThumbStops::ForText(o.stopsLength, text::ToText(*low), text::ToText(*high));
  else if (o.stops == StopsKind::Number)
    stops = ThumbStops::ForNumbers(text::ToDouble(*low), text::ToDouble(*high));
}

// The sums come from one aggregate over the view's key range, not from reading it.
void BrowseList::ComputeTotals() {
  SavedBuffer keep(*s_.file);
  OpenView();
  const bool byType = s_.totals.kind == TotalsKind::SumByType;
  std::vector<std::pair<std::int64_t, std::int64_t>> cents;
  if (!view_->SumCents(s_.totals.field, byType ? s_.totals.typeField : std::string(), &cents)) {
    ReadFailed();
    return;
  }
  ListTotals sums;
  for (const auto& [type, sum] : cents) {
    const text::Decimal value = text::Decimal::FromScaled(sum, 2);
    sums.sum = sums.sum + value;
    if (byType) sums.byType[type] = value;
  }
  RestoreLiveFilter();
  if (s_.totals.show) s_.totals.show(sums);
}

void BrowseList::ShowLentText() {
  const LentTabSetting& lent = *s_.lentTab;
  std::string shown = lent.emptyText;
  if (!page_.empty() && lent.borrowerText)
    shown = lent.borrowerText(text::ToInt(store::GetField(*s_.file, lent.lendingField)));
  (*window_)[c_.lentText].text = shown;
  window_->Select(c_.list);
}

}  // namespace lrd
