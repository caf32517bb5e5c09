// Small signals to the person at the screen.
#pragma once

namespace lrd::ui {

// The error beep.
void Beep();
int BeepCount();

// The wait cursor over every window of the program.
void SetWaitCursor(bool on);

}  // namespace lrd::ui
