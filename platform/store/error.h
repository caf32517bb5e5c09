#pragma once
// The current error of the calling thread, as the record driver reports it after every
// operation: the platform's error number and text, and the driver's own code and text
// (meaningful for 90, the file system error).
#include <string>
#include <string_view>

namespace lrd::store {

// The platform's error numbers; their texts are in ErrorTextOf.
inline constexpr int kOk = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kEntryNotFound = 30;
inline constexpr int kFileLocked = 32;
inline constexpr int kEndOfFile = 33;  // no next or previous record
inline constexpr int kRecordNotFound = 35;
inline constexpr int kFileNotOpen = 37;
inline constexpr int kDuplicateKey = 40;
inline constexpr int kKeysMustBeRebuilt = 46;
inline constexpr int kInvalidDeclaration = 47;  // the stored layout differs from the declaration
inline constexpr int kFileAlreadyOpen = 52;
inline constexpr int kTransactionActive = 56;
inline constexpr int kTransactionTimedOut = 57;
inline constexpr int kChangedByAnotherStation = 89;
inline constexpr int kFileSystemError = 90;  // the driver's own code and text tell more
inline constexpr int kInvalidFilter = 801;

struct ErrorState {
  int code = 0;
  std::string text;
  std::string fileCode;  // the driver's own code, e.g. SQLite's extended result code
  std::string fileText;  // the driver's own message
};

// The calling thread's current error (code 0 and empty texts after a success).
const ErrorState& CurrentError();
int ErrorCode();
const std::string& Error();
const std::string& FileErrorCode();
const std::string& FileError();

// Sets the current error; an empty text takes the standard text of the code.
void SetError(int code, std::string text = {}, std::string fileCode = {}, std::string fileText = {});
void ClearError();

// The standard text of an error number ("File Not Found" for 2, ...).
std::string_view ErrorTextOf(int code);

}  // namespace lrd::store
