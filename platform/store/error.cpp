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
  switch (code) {
    case 0: return "";
    case 2: return "File Not Found";
    case 3: return "Path Not Found";
    case 4: return "Too Many Open Files";
    case 5: return "Access Denied";
    case 30: return "Entry Not Found";
    case 32: return "File Is Already Locked";
    case 33: return "Record Not Available";
    case 35: return "Record Not Found";
    case 37: return "File Not Open";
    case 40: return "Creates Duplicate Key";
    case 46: return "Key File Must Be Rebuilt";
    case 47: return "Invalid Record Declaration";
    case 52: return "File Already Open";
    case 56: return "Transaction Already Active";
    case 57: return "Transaction Timed Out";
    case 89: return "Record Changed By Another Station";
    case 90: return "File System Error";
    case 801: return "Invalid Filter Expression";
    default: return "Unknown Error";
  }
}

}  // namespace lrd::store
