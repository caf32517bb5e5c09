#pragma once
// Opening the tip file on a tip window's thread: a file of the old layout is upgraded
// first (behind a wait window), a missing one is created, one held by another program
// ends the program, and one that cannot be read is reported once and left alone, so the
// window shows the "No Help" text. The file's mode is never changed.
#include <string_view>

namespace lrd {

struct OpenedTipFiles {
  bool open = false;     // the tip file and its second declaration, through the use counters
  bool trusted = false;  // as the file was found before anything opened it (tip_trust.h)
};

OpenedTipFiles OpenTipFiles(std::string_view fileName);
// Counts both uses down again; nothing for a file OpenTipFiles did not open.
void CloseTipFiles(std::string_view fileName);

}  // namespace lrd
