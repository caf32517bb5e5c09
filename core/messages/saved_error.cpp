#include "core/messages/saved_error.h"

#include "core/messages/message_text.h"
#include "platform/store/error.h"

namespace lrd {

void SaveFileError() {
  SavedErrorCode = store::ErrorCode();
  SavedErrorText = std::string(CutToChars(store::Error(), kSavedErrorTextMax));
  SavedFileErrorCode = LeadingNumber(store::FileErrorCode());
  SavedFileErrorText = std::string(CutToChars(store::FileError(), kSavedErrorTextMax));
}

void ClearSavedError() {
  SavedErrorCode = 0;
  SavedErrorText.clear();
  SavedFileErrorCode = 0;
  SavedFileErrorText.clear();
}

}  // namespace lrd
