#pragma once
// The one routine through which every data file is opened: it creates a missing table,
// waits once for a locked store, offers to rebuild damaged keys and ends the program
// on any error it cannot mend.
#include <cstdint>

#include "platform/store/declaration.h"

namespace lrd {

// create: 1 = create the file when it is missing; missingFile: set = treat a missing file
// like any other error; openMode: used unless standardMode is set (then read/write, deny
// none). Every caller passes 1, 0, 0, 1. When it returns, the file is open.
void OpenFileChecked(const store::Declaration& file, std::uint8_t create, std::uint8_t missingFile,
                     std::uint8_t openMode, std::uint8_t standardMode);

// The same with the standard settings for a file a save needs: a store still locked
// after the recovery wait and the retry (also while a missing table is created) answers
// false, so the save fails with its own message instead of ending the program.
bool OpenFileUnlessLocked(const store::Declaration& file);

}  // namespace lrd
