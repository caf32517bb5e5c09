#include "platform/store/view.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "platform/store/error.h"
#include "platform/store/position.h"
#include "platform/text/text.h"

namespace lrd::store {

using namespace detail;

namespace {

// The parsed trees of the expressions set so far: the program sets the same few again and
// again (a list on each rebuild, the alarm check on each tick). Trees are never changed.
std::shared_ptr<const FilterNode> Parsed(std::string_view expression) {
  constexpr std::size_t kMostTrees = 512;
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const FilterNode>, std::less<>> trees;
  {
    std::lock_guard lock(mutex);
    if (const auto it = trees.find(expression); it != trees.end()) return it->second;
  }
  std::shared_ptr<const FilterNode> tree = ParseFilter(expression);
  if (!tree) return nullptr;
  std::lock_guard lock(mutex);
  if (trees.size() >= kMostTrees) trees.clear();
  trees.emplace(std::string(expression), tree);
  return tree;
}

}  // namespace

bool View::SetFilter(std::string_view expression) {
  ClearError();
  filter_.reset();
  if (text::IsBlank(expression)) return true;
  filter_ = Parsed(expression);
  return filter_ != nullptr;
}

void View::SetFields(std::vector<std::size_t> fields) {
  std::sort(fields.begin(), fields.end());
  fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
  fields_ = std::move(fields);
  queries_ = nullptr;
  Drop();
}

bool View::Open() {
  ClearError();
  if (!OpenInstance(d_)) return false;
  // A filter compiled for this order before only takes its values again.
  const bool again = filter_ && compiledTree_ == filter_ && compiledOrder_ == order_;
  if (filter_ && !(again ? RebindFilter(&compiled_) : CompileFilter(*filter_, d_, &compiled_, order_))) {
    compiled_ = {};
    compiledTree_.reset();
    return false;
  }
  if (!filter_) compiled_ = {};
  compiledTree_ = filter_;
  compiledOrder_ = order_;
  anchor_ = {};
  rowid_ = 0;
  queries_ = nullptr;
  Drop();
  return true;
}

void View::ResetFromBuffer() {
  anchor_ = {true, OrderValues(d_, order_), 0, Anchor::AtValue};
  Drop();
}

bool View::ResetTo(std::string_view position) { return AnchorOn(position, detail::Anchor::At); }

bool View::ResetAfter(std::string_view position) { return AnchorOn(position, detail::Anchor::After); }

bool View::AnchorOn(std::string_view position, detail::Anchor::Mode mode) {
  ClearError();
  Drop();
  Instance* in = OpenInstance(d_);
  if (!in) return false;
  PositionData p;
  if (!DecodePosition(position, &p)) {
    SetError(kRecordNotFound);
    return false;
  }
  if (!AnchorAt(d_, *in, order_, p.rowid, p.vals, &anchor_)) return false;
  anchor_.mode = mode;
  return true;
}

bool View::Read(bool forward) {
  ClearError();
  Instance* in = OpenInstance(d_);
  if (!in) return false;
  const std::size_t limit = std::max<std::size_t>(budget_, 1);
  if (budget_) --budget_;
  if (aheadForward_ != forward) Drop();
  if (next_ == ahead_.size()) {
    // The query read ahead found fewer records than it asked for: that was the end.
    if (aheadEnded_) {
      SetError(kEndOfFile);
      return false;
    }
    Drop();
    if (!queries_) queries_ = &QueriesFor(d_, *in, order_, compiled_.sql, fields_);
    aheadForward_ = forward;
    const bool ok = Seek(d_, *in, *queries_, anchor_, forward, compiled_.params, limit, &ahead_);
    if (ahead_.empty()) {
      if (ok) SetError(kEndOfFile);
      return false;
    }
    aheadEnded_ = ok && ahead_.size() < limit;
    ClearError();  // a failure after some rows shows at the read that needs the query again
  }
  ReadRow& row = ahead_[next_++];
  TakeRow(d_, *in, order_, row, anchor_, fields_);
  rowid_ = row.rowid;
  version_ = row.version;
  readKey_ = anchor_.vals;
  return true;
}

std::string View::Position() const { return rowid_ ? EncodePosition(rowid_, readKey_) : std::string(); }

void View::PositionInto(std::string& out) const {
  if (rowid_) EncodePosition(rowid_, readKey_, out);
  else out.clear();
}

}  // namespace lrd::store
