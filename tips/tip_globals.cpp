/*
 * Holds the state that ShowTip fills before it starts the tip window, and decides from the
 * permission and the command line whether tips may be edited.
 */
#include "tips/tip_globals.h"

#include <string>

#include "platform/text/text.h"

namespace lrd {

text::Str<100> TipPopupText;
text::Str<80> TipWindowTitle;
std::uint8_t TipEditPermission = 0;

text::Str<100> TipFileName;
text::Str<50> TipProcedureName;
text::Str<50> TipControlName;
text::Str<20> TipControlType;
std::int32_t TipControlNumber = 0;

namespace {
// Built on first use, so a static initializer elsewhere can already set it.
std::string& CommandLine() {
  static std::string line;
  return line;
}
}  // namespace

void SetTipCommandLine(std::string_view commandLine) { CommandLine() = commandLine; }

bool TipEditingAllowed() {
  // Only 2 refuses outright.
  if (TipEditPermission == 2) return false;
  // Only the command line is upper-cased, so the literal must stay in capitals.
  if (TipEditPermission == 1) return text::Upper(CommandLine()).find("/EDITTIPS") != std::string::npos;
  return true;
}

TipPoint TipPosition;
std::int32_t TipCallerThread = 0;
const ui::Window* TipOwner = nullptr;
std::int32_t TipOwnerControl = 0;

}  // namespace lrd
