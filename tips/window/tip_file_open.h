#pragma once
// Opening the tip file on a tip window's thread: a file of the old layout is upgraded
// first (behind a wait window), a missing one is created, and one that cannot be read
// is left alone, so the window shows the "No Help" text.
#include <string_view>

namespace lrd {

// True when the tip file (and its second declaration) is open through the use counters.
bool OpenTipFiles(std::string_view fileName);
// Counts both uses down again; nothing for a file OpenTipFiles did not open.
void CloseTipFiles(std::string_view fileName);

}  // namespace lrd
