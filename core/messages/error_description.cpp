/*
 * Prefers the saved error to the current store error and renders it as text with a code.
 * MessageError.code stays the platform code even where the description shows the driver's.
 */
#include "core/messages/error_description.h"

#include "core/messages/message_text.h"
#include "core/messages/saved_error.h"
#include "platform/store/error.h"
#include "platform/text/text.h"

namespace lrd {

namespace {

std::string Describe(std::string_view text, std::int32_t code) {
  // The cut comes last, so a text near 150 characters loses its code.
  return text::CutTo(std::string(text::TrimRight(text)) + " (" + std::to_string(code) + ")", kErrorDescriptionMax);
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
