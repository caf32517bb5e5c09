#pragma once
// The year rollover of the appointment window: every event marked as a fixed date moves
// one year on (29 February to 1 March) with its week, month and year fields, all in one
// transaction, while the window's progress bar counts the events. Nothing is written when
// a moved date would leave the calendar's range; a failed write rolls every event back.
#include "platform/ui/window.h"

namespace lrd {

// On the window's thread, through its open Ereignisse. False after a failed transaction
// (message shown, nothing moved): the window then ends.
bool YearRollover(ui::Window& window, int progress);

}  // namespace lrd
