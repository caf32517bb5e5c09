#include "platform/store/transaction_guard.h"

#include "platform/store/error.h"
#include "platform/store/file.h"

namespace lrd::store {

TransactionGuard::TransactionGuard(int seconds, std::span<const Declaration* const> files)
    : framed_(Logout(seconds, files)), open_(framed_) {}

TransactionGuard::~TransactionGuard() {
  if (!open_ || !InTransaction()) return;
  // The error that ended the scope stays the thread's current error.
  const ErrorState error = CurrentError();
  Rollback();
  SetError(error.code, error.text, error.fileCode, error.fileText);
}

bool TransactionGuard::Commit() {
  // A commit that failed leaves the transaction open: the scope's end rolls it back.
  open_ = !store::Commit();
  return !open_;
}

}  // namespace lrd::store
