#include "platform/store/view.h"

#include "platform/store/error.h"
#include "platform/store/position.h"

namespace lrd::store {

using namespace detail;

bool View::SetFilter(std::string_view expression) {
  ClearError();
  filter_.reset();
  if (expression.find_first_not_of(' ') == std::string_view::npos) return true;
  filter_ = ParseFilter(expression);
  return filter_ != nullptr;
}

bool View::Open() {
  ClearError();
  if (!OpenInstance(d_)) return false;
  compiled_ = {};
  if (filter_ && !CompileFilter(*filter_, d_, &compiled_)) return false;
  anchor_ = {};
  rowid_ = 0;
  return true;
}

void View::ResetFromBuffer() { anchor_ = {true, OrderValues(d_, order_), 0, Anchor::AtValue}; }

bool View::ResetTo(std::string_view position) {
  ClearError();
  Instance* in = OpenInstance(d_);
  if (!in) return false;
  PositionData p;
  if (!DecodePosition(position, &p)) {
    SetError(35);
    return false;
  }
  return AnchorAt(d_, *in, order_, p.rowid, p.vals, &anchor_);
}

bool View::Read(bool forward) {
  ClearError();
  Instance* in = OpenInstance(d_);
  if (!in) return false;
  if (!Step(d_, *in, order_, anchor_, forward, compiled_.sql, compiled_.params)) return false;
  rowid_ = in->rowid;
  readKey_ = anchor_.vals;
  return true;
}

std::string View::Position() const { return rowid_ ? EncodePosition(rowid_, readKey_) : std::string(); }

}  // namespace lrd::store
