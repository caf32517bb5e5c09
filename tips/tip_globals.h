#pragma once
// The tip library's plain globals, shared by all threads (touched only under the global
// lock): the settings made once at start-up and the hand-over of a tip request to the
// tip window's thread.
#include <cstdint>
#include <string_view>

#include "platform/text/str.h"

namespace lrd::ui {
class Window;
}

namespace lrd {

extern text::Str<100> TipPopupText;    // items of the right-click popup ("|" separates)
extern text::Str<80> TipWindowTitle;   // blank: the tip window has no title
extern std::uint8_t TipEditPermission; // 0 always, 1 only with "/EditTips", 2 never

// The program's command line, for the "/EditTips" switch.
void SetTipCommandLine(std::string_view commandLine);
// The permission test, made each time the edit or format mode is asked for.
bool TipEditingAllowed();

extern text::Str<100> TipFileName;
extern text::Str<50> TipProcedureName;
extern text::Str<50> TipControlName;   // "?ADR:AdressNr"
extern text::Str<20> TipControlType;   // "ENTRY"
extern std::int32_t TipControlNumber;  // chosen on the popup, consumed by ShowTip

struct TipPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};
extern TipPoint TipPosition;          // where the next tip window goes
extern std::int32_t TipCallerThread;  // the thread whose window asked for the tip
// The window and control the next tip explains: it opens beside that control.
extern const ui::Window* TipOwner;
extern std::int32_t TipOwnerControl;

}  // namespace lrd
