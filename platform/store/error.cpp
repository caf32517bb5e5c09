/*
 * Keeps one error state per thread, so it needs no lock and a thread never sees another's failure.
 * SetError replaces all four parts together, and ClearError resets them. The accessors return
 * references into that state: the next SetError or ClearError on the same thread changes what they
 * show, so a text needed longer must be copied.
 */
#include "platform/store/error.h"

namespace lrd::store {

namespace {
thread_local ErrorState current;
}

const ErrorState& CurrentError() { return current; }
int ErrorCode() { return current.code; }
const std::string& Error() { return current.text; }
const std::string& FileErrorCode() { return current.fileCode; }
const std::string& FileError() { return current.fileText; }

void SetError(int code, std::string text, std::string fileCode, std::string fileText) {
  current.code = code;
  current.text = text.empty() ? std::string(ErrorTextOf(code)) : std::move(text);
  current.fileCode = std::move(fileCode);
  current.fileText = std::move(fileText);
}

void ClearError() { current = ErrorState{}; }

std::string_view ErrorTextOf(int code) {
  // The texts are literals, so a returned view stays valid for the whole run. A code not listed
  // here gets "Unknown Error".
  static constexpr struct {
    int code;
    std::string_view text;
  } kTexts[] = {
      {kOk, ""},
      {kFileNotFound, "File Not Found"},
      {kPathNotFound, "Path Not Found"},
      {kTooManyOpenFiles, "Too Many Open Files"},
      {kAccessDenied, "Access Denied"},
      {kEntryNotFound, "Entry Not Found"},
      {kFileLocked, "File Is Already Locked"},
      {kEndOfFile, "Record Not Available"},
      {kRecordNotFound, "Record Not Found"},
      {kFileNotOpen, "File Not Open"},
      {kDuplicateKey, "Creates Duplicate Key"},
      {kKeysMustBeRebuilt, "Key File Must Be Rebuilt"},
      {kInvalidDeclaration, "Invalid Record Declaration"},
      {kFileAlreadyOpen, "File Already Open"},
      {kTransactionActive, "Transaction Already Active"},
      {kTransactionTimedOut, "Transaction Timed Out"},
      {kChangedByAnotherStation, "Record Changed By Another Station"},
      {kFileSystemError, "File System Error"},
      {kInvalidFilter, "Invalid Filter Expression"},
  };
  for (const auto& t : kTexts)
    if (t.code == code) return t.text;
  return "Unknown Error";
}

}  // namespace lrd::store
