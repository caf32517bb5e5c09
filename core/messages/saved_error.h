#pragma once
// The error saved by an integrity routine before it rolls its transaction back, so the
// following standard message reports the failure itself and not the rollback's result.
// Plain process globals: they are touched only under the global lock, and the save and
// the message that consumes it run on one thread with no wait between them.
#include <cstdint>
#include <string>

namespace lrd {

inline constexpr std::size_t kSavedErrorTextMax = 254;  // CSTRING(255) without its terminator

inline std::int32_t SavedErrorCode = 0;  // 0: nothing saved
inline std::string SavedErrorText;
inline std::int32_t SavedFileErrorCode = 0;  // the driver's own code
inline std::string SavedFileErrorText;

// Saves the thread's current store error, then rolls back the current transaction.
void SaveFileError();

// Forgets the saved error (every standard message does this).
void ClearSavedError();

}  // namespace lrd
