#pragma once
// The current error of the calling thread, as the record driver reports it after every
// operation: the platform's error number and text, and the driver's own code and text
// (meaningful for 90, the file system error).
#include <string>
#include <string_view>

namespace lrd::store {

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
