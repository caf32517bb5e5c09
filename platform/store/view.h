#pragma once
// A view: a key order (or record order), a filter expression and reading forward or
// backward from a position, over the calling thread's open instance of a file. Records
// are read into the file's buffer. Each read is one short keyset query from the view's
// anchor, so a view holds no statement and no read transaction between reads. A page
// fill may read ahead (ReadAhead): one query gives the page's records, taken one by one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/declaration.h"
#include "platform/store/file.h"
#include "platform/store/filter.h"
#include "platform/store/instance.h"

namespace lrd::store {

class View {
 public:
  explicit View(const Declaration& d) : d_(d) {}

  void SetOrder(const KeyDef* key) {  // nullptr: record order
    order_ = key;
    queries_ = nullptr;
    Drop();
  }
  // Parses the expression (an empty one selects every record); error 801 when it does not.
  bool SetFilter(std::string_view expression);
  // The reads take only these fields (indexes into d.fields()) into the buffer, the other
  // fields keep what they held; empty: every field. A record read so is never the
  // current record: a rewrite or delete needs a full read of it first (Reget).
  void SetFields(std::vector<std::size_t> fields);
  // Takes the bound values of the filter as they are now and starts from the beginning.
  // The file must be open on this thread (37 otherwise).
  bool Open();
  // Reading starts again from the beginning (Next: first, Previous: last).
  void Reset() {
    anchor_ = {};
    Drop();
  }
  // From the buffer's key values: Next gives the first record >=, Previous the last <=.
  void ResetFromBuffer();
  // At a position: Next reads that record or, when it is gone, the one after it.
  bool ResetTo(std::string_view position);
  // Beside a position: Next reads the record after it, Previous the one before it,
  // whether or not the record itself is still there.
  bool ResetAfter(std::string_view position);
  // The next / previous record passing the filter into the buffer (33 at the end).
  bool Next() { return Read(true); }
  bool Previous() { return Read(false); }
  // The position of the record last read.
  std::string Position() const;
  // The same into a string, whose storage is reused.
  void PositionInto(std::string& out) const;
  // The version of the record last read.
  std::int64_t Version() const { return version_; }
  // The record last read exactly as it was read.
  RecordIdentity Identity() const { return {Position(), version_}; }
  // Per value of the whole-number field `group` (empty: one group 0), the sum of the
  // money field `amount` in whole cents over every record the view passes, the buffer
  // untouched: a lookup where the store keeps that sum (KeptSums: no filter, or one
  // group value), else one aggregate query over the order's key range. The view must be open.
  bool SumCents(std::string_view amount, std::string_view group, std::vector<std::pair<std::int64_t, std::int64_t>>* sums);

 private:
  std::optional<bool> KeptSumCents(std::string_view amount, std::int64_t* cents);
  friend class ReadAhead;
  bool Read(bool forward);
  bool AnchorOn(std::string_view position, detail::Anchor::Mode mode);
  void Drop() {
    ahead_.clear();
    next_ = 0;
    aheadEnded_ = false;
  }

  const Declaration& d_;
  const KeyDef* order_ = nullptr;
  std::shared_ptr<const FilterNode> filter_;
  CompiledFilter compiled_;
  std::shared_ptr<const FilterNode> compiledTree_;  // the tree compiled_ was compiled from, kept alive
  const KeyDef* compiledOrder_ = nullptr;
  detail::FieldList fields_;
  detail::Anchor anchor_;
  std::int64_t rowid_ = 0;                // the record last read
  std::int64_t version_ = 0;
  std::vector<Cell> readKey_;
  detail::ReadQueries* queries_ = nullptr;  // of the order, filter and fields, found at the first read
  std::size_t budget_ = 0;                  // reads the read-ahead scope still allows
  detail::RowBatch ahead_;                  // rows read ahead, taken from next_ on
  std::size_t next_ = 0;
  bool aheadForward_ = true;
  bool aheadEnded_ = false;  // the rows read ahead reach the end of the view
};

// For the length of a scope the view's next `n` reads may come from one query of up to n
// records, read ahead of them; they are taken one by one and leave the buffer, the
// position and the anchor as single reads do. A reset or a read the other way drops what
// is read ahead, and so does the scope's end: nothing read ahead outlives the fill.
class ReadAhead {
 public:
  ReadAhead(View& v, int n) : v_(v) { v_.budget_ = n > 0 ? static_cast<std::size_t>(n) : 0; }
  ~ReadAhead() {
    v_.budget_ = 0;
    v_.Drop();
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

 private:
  View& v_;
};

}  // namespace lrd::store
