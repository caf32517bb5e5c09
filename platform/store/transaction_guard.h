#pragma once
// A transaction for the length of a scope: framed at construction, rolled back at the
// scope's end unless it was committed, so no way out of a caller leaves it open.
//
//   store::TransactionGuard t(2, files);
//   if (!t.Framed()) return fail();    // the store's error says why (56, 57, 37)
//   ... writes ...
//   if (!t.Commit()) return fail();
#include <span>

#include "platform/store/declaration.h"

namespace lrd::store {

class TransactionGuard {
 public:
  TransactionGuard(int seconds, std::span<const Declaration* const> files);
  ~TransactionGuard();
  TransactionGuard(const TransactionGuard&) = delete;
  TransactionGuard& operator=(const TransactionGuard&) = delete;

  bool Framed() const { return framed_; }
  // Ends it for good; on failure (the store's error set) the scope's end rolls it back.
  bool Commit();

 private:
  bool framed_ = false;
  bool open_ = false;
};

}  // namespace lrd::store
