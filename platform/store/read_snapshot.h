#pragma once
// For the length of a scope, the reads of the thread's connection to a file's store see
// one snapshot in one read transaction, instead of taking and dropping the store's read
// lock for every statement. A page of a list and the records joined to its rows are read
// so. Nothing is written in the scope; outside a transaction of its own it does nothing.
#include "platform/store/declaration.h"

namespace lrd::store {

namespace detail {
class Connection;
}

class ReadSnapshot {
 public:
  explicit ReadSnapshot(const Declaration& d);
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  detail::Connection* conn_ = nullptr;  // held while the snapshot began here
};

}  // namespace lrd::store
