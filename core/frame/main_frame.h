// The program's entry and its main frame: the MDI frame whose menu and toolbar start
// every area on a thread of its own and whose timer starts the alarm check, and the
// background window with the splash picture behind the area windows.
#pragma once

#include <string_view>

#include "platform/ui/definition.h"

namespace lrd {

// USE name of the frame's menu that lists the open MDI windows.
inline constexpr std::string_view kWindowListMenu = "?FensterMenu";

// Runs once at process start, on the first program thread; returns when every thread
// the program started has ended.
void ProgramMain();
// The frame: runs until the frame closes.
void Main();
// "APPFRAME:BACKGROUND": the splash picture, centred in the frame.
void AppFrameBackground();

ui::WindowDef MainFrameDefinition();
ui::WindowDef BackgroundDefinition();

}  // namespace lrd
