/*
 * Copies the store error into the globals before Rollback can replace it, and empties them again.
 */
#include "core/messages/saved_error.h"

#include "core/messages/message_text.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/text/text.h"

namespace lrd {

void SaveFileError() {
  SavedErrorCode = store::ErrorCode();
  SavedErrorText = text::CutTo(store::Error(), kSavedErrorTextMax);
  // A driver code without a leading number becomes 0.
  SavedFileErrorCode = LeadingNumber(store::FileErrorCode());
  SavedFileErrorText = text::CutTo(store::FileError(), kSavedErrorTextMax);
  store::Rollback();
}

void ClearSavedError() {
  // 0 sends DescribeError back to the current store error.
  SavedErrorCode = 0;
  SavedErrorText.clear();
  SavedFileErrorCode = 0;
  SavedFileErrorText.clear();
}

}  // namespace lrd
