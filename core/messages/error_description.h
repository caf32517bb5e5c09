#pragma once
// The error a standard message reports: the saved error when there is one, else the
// thread's current store error; for the file system error (90) the driver's own text
// and code tell more than the platform's.
#include <cstdint>
#include <string>

namespace lrd {

inline constexpr std::int32_t kFileSystemError = 90;
inline constexpr std::size_t kErrorDescriptionMax = 150;

struct MessageError {
  std::int32_t code = 0;    // the saved or current platform error code
  std::string description;  // "text (code)", at most 150 characters
};

MessageError DescribeError();

}  // namespace lrd
