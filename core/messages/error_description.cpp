#include "core/messages/error_description.h"

#include "core/messages/message_text.h"
#include "core/messages/saved_error.h"
#include "platform/store/error.h"

namespace lrd {

namespace {

std::string Describe(std::string_view text, std::int32_t code) {
  const std::string full = std::string(CutRight(text)) + " (" + std::to_string(code) + ")";
  return std::string(CutToChars(full, kErrorDescriptionMax));
}

}  // namespace

MessageError DescribeError() {
  if (SavedErrorCode != 0) {
    return {SavedErrorCode, SavedErrorCode == kFileSystemError ? Describe(SavedFileErrorText, SavedFileErrorCode)
                                                               : Describe(SavedErrorText, SavedErrorCode)};
  }
  const std::int32_t code = store::ErrorCode();
  return {code, code == kFileSystemError ? Describe(store::FileError(), LeadingNumber(store::FileErrorCode()))
                                         : Describe(store::Error(), code)};
}

}  // namespace lrd
