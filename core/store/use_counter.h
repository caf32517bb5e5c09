#pragma once
// The use counters: one per file declaration and thread, counting the procedures of the
// thread that have the file open. A procedure opens a file only when its counter is 0
// and closes it when the counter returns to 0.
#include <cstdint>

#include "platform/store/declaration.h"

namespace lrd {

// The calling thread's counter of the file.
std::int32_t& FileUseCounter(const store::Declaration& file);

// Opens the file through OpenFileChecked when the thread's counter is 0, then counts
// the use.
void UseFile(const store::Declaration& file);
// The same for a file a save needs: false (nothing counted) when the store stays locked.
bool UseFileUnlessLocked(const store::Declaration& file);

// Counts one use less and closes the file when no procedure of the thread uses it any
// more. A file the thread does not use is left alone.
void ReleaseFile(const store::Declaration& file);

}  // namespace lrd
