#pragma once
// A view: a key order (or record order), a filter expression and reading forward or
// backward from a position, over the calling thread's open instance of a file. Records
// are read into the file's buffer. Each read is one short keyset query from the view's
// anchor, so a view holds no statement and no read transaction between reads.
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/declaration.h"
#include "platform/store/filter.h"
#include "platform/store/instance.h"

namespace lrd::store {

class View {
 public:
  explicit View(const Declaration& d) : d_(d) {}

  void SetOrder(const KeyDef* key) { order_ = key; }  // nullptr: record order
  // Parses the expression (an empty one selects every record); error 801 when it does not.
  bool SetFilter(std::string_view expression);
  // Takes the bound values of the filter as they are now and starts from the beginning.
  // The file must be open on this thread (37 otherwise).
  bool Open();
  // Reading starts again from the beginning (Next: first, Previous: last).
  void Reset() { anchor_ = {}; }
  // From the buffer's key values: Next gives the first record >=, Previous the last <=.
  void ResetFromBuffer();
  // At a position: Next reads that record or, when it is gone, the one after it.
  bool ResetTo(std::string_view position);
  // The next / previous record passing the filter into the buffer (33 at the end).
  bool Next() { return Read(true); }
  bool Previous() { return Read(false); }
  // The position of the record last read.
  std::string Position() const;

 private:
  bool Read(bool forward);

  const Declaration& d_;
  const KeyDef* order_ = nullptr;
  std::unique_ptr<FilterNode> filter_;
  CompiledFilter compiled_;
  detail::Anchor anchor_;
  std::int64_t rowid_ = 0;                // the record last read
  std::vector<Cell> readKey_;
};

}  // namespace lrd::store
