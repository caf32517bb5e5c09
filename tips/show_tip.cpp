#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "platform/text/text.h"
#include "platform/ui/window.h"
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"

namespace lrd {

namespace {

constexpr int kTipStackBytes = 20000;
constexpr const char* kDefaultTipFile = "Tiplex.tpx";

// Dialog units of control plus window, enlarged by a quarter and cut towards zero.
std::int32_t TipCoordinate(int control, int window) {
  return static_cast<std::int32_t>(static_cast<double>(control + window) * 1.25);
}

}  // namespace

void ShowTip(std::string_view tipFile, std::string_view procedureName, std::string_view controlName,
             std::string_view controlType) {
  TipFileName = text::IsBlank(tipFile) ? std::string_view(kDefaultTipFile) : tipFile;
  TipProcedureName = procedureName;
  TipControlName = controlName;
  TipControlType = controlType;
  TipOwner = ui::CurrentWindow();
  TipOwnerControl = TipControlNumber;
  if (TipControlNumber != 0) {
    if (const ui::Window* w = ui::CurrentWindow())
      if (const ui::Control* c = w->Find(TipControlNumber))
        TipPosition = {TipCoordinate(c->at.x, w->at.x), TipCoordinate(c->at.y, w->at.y)};
    TipControlNumber = 0;
  }
  TipCallerThread = runtime::CurrentThread();
  // The tip window lives above the core and registers itself by name. A refused start
  // (every slot taken) shows nothing.
  if (runtime::Procedure window = runtime::FindProcedure(kTipWindowProcedure))
    runtime::Start(window, kTipStackBytes, kTipWindowProcedure);
}

}  // namespace lrd
