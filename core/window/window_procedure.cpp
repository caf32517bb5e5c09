#include "core/window/window_procedure.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/datenames/set_date_language.h"
#include "core/placement/window_placement.h"
#include "core/store/use_counter.h"
#include "core/window/first_focus.h"
#include "core/window/tip_table.h"
#include "platform/runtime/thread_globals.h"
#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/keys.h"
#include "tips/tip_calls.h"

namespace lrd {

namespace {

// Thrown by ReturnNow and caught by Run: the procedure's exit point.
struct ProcedureReturn {};

}  // namespace

// window_ is built from settings_, not from the parameter, which has been moved from; this relies
// on settings_ being declared before window_.
WindowProcedure::WindowProcedure(WindowSettings settings)
    : settings_(std::move(settings)), window_(settings_.window) {}

WindowProcedure::~WindowProcedure() = default;

void WindowProcedure::Run() {
  // running_ is not reset, so an object runs once and a second call does nothing.
  if (running_) return;
  running_ = true;
  try {
    Entry();
    OpenRoutine();
    EventLoop();
  } catch (const ProcedureReturn&) {
  } catch (...) {
    // A halt unwinds through here: nothing is saved or answered, but the thread's
    // files are uncounted and the window closes with this object.
    ReleaseFiles();
    throw;
  }
  ReturnRoutine();
}

// Unwinds to the innermost Run, so a called window ends only itself. A hook must not swallow this
// in a catch (...), or the procedure would carry on.
void WindowProcedure::ReturnNow() { throw ProcedureReturn{}; }

void WindowProcedure::Entry() {
  bindings_.emplace();
  // entryRequest_ keeps the request for the whole run, while CurrentRequest may change around
  // nested calls.
  entryRequest_ = CurrentRequest = RequestCode;
  PendingResponse = response::kCancelled;
  ForceRefresh = false;
  // A procedure this one calls starts clean.
  RequestCode = 0;
  ResponseCode = 0;
  SetDateLanguage(kDateLanguage);
  // The right click that led here must not open a popup in the new window as well.
  if (ui::KeyCode() == ui::key::MouseRight) ui::SetKeyCode(0);
}

void WindowProcedure::OpenRoutine() {
  for (const store::Declaration* file : settings_.files) {
    UseFile(*file);
    // Counted one by one after each success: if the third file throws, the count is 2 and
    // ReleaseFiles gives back just the first two.
    ++filesCounted_;
    bindings_->Bind(*file);
  }
  BeforeWindowOpens();
  window_.Open();
  windowOpened_ = true;
  // Read before the placement is restored, so a larger saved size does not become the minimum.
  if (settings_.minSizeFromDesign) {
    window_.minWidth = window_.at.w;
    window_.minHeight = window_.at.h;
  }
  if (settings_.resizer != ResizerMode::Off) ResizerInit(resizer_, settings_.resizer);
  if (settings_.placement) RestoreWindowPlacement(window_, settings_.procedure, kPlacementIni);
  // Runs after the restore, so the layout follows the restored size.
  ResizerApply(resizer_);
  AfterWindowOpens();
  if (settings_.tips) RegisterTipWindow(0, 1, 0, TipExclusionList());
}

// The tip library's exclusion list: "29|1||" leaves out controls 29 and 1, "|" none.
std::string WindowProcedure::TipExclusionList() const {
  std::string list;
  for (const std::string& use : settings_.tipExclusions) list += std::to_string(ControlNumber(use)) + "|";
  return list.empty() ? "|" : list + "|";
}

void WindowProcedure::EventLoop() {
  while (const auto e = window_.Accept()) {
    WindowEvents(*e);
    TipStep();
    OnEvent(*e);
  }
}

void WindowProcedure::WindowEvents(const ui::Event& e) {
  switch (e.code) {
    case ui::ev::OpenWindow:
      if (!windowInitialized_) {
        RunRefresh();
        windowInitialized_ = true;
      }
      // A field the user clicked into as the window appeared keeps the keyboard.
      if (!window_.UserChoseFocus()) SelectFirstFocus();
      break;
    case ui::ev::GainFocus:
      if (ui::KeyCode() == ui::key::MouseRight) ui::SetKeyCode(0);
      ForceRefresh = true;
      RunRefresh();
      windowInitialized_ = true;
      break;
    case ui::ev::Sized:
      ResizerApply(resizer_);
      ForceRefresh = true;
      RunRefresh();
      break;
    case ui::ev::StoreChanged:
      ForceRefresh = true;
      RunRefresh();
      break;
    case ui::ev::Rejected:
      ui::Beep();
      window_.Display(e.control);
      window_.Select(e.control);
      break;
    case ui::ev::CloseWindow:
      OnClose(false);
      break;
    case ui::ev::CloseDown:
      OnClose(true);
      ResizerKill(resizer_);
      break;
    default: break;
  }
  OnWindowEvent(e);
}

void WindowProcedure::TipStep() {
  if (!settings_.tips) return;
  const std::int32_t n = TipRequestedControl(1, "");
  if (n > 0 || (n < 0 && settings_.tipAcceptsNegative)) {
    ShowControlTip(n);
    // Clears the key before OnEvent runs in the same pass, so the handlers do not act on it as
    // well.
    ui::SetKeyCode(0);
  }
}

void WindowProcedure::ShowControlTip(int control) {
  if (const auto entry = TipEntryOf(window_, control)) ShowTip(kTipFile, settings_.procedure, entry->use, entry->type);
}

void WindowProcedure::RunRefresh() {
  // Returns before the flag is cleared, so a forced refresh asked for during the pass stays
  // pending for the next one.
  if (window_.AcceptingAll()) return;
  Refresh();
  window_.Display();
  ForceRefresh = false;
}

void WindowProcedure::SelectFirstFocus() {
  if (const int n = FirstFocusControl(window_, settings_.firstFocus)) window_.Select(n);
}

void WindowProcedure::ReturnRoutine() {
  if (returned_) return;
  returned_ = true;
  // Must come before ReleaseFiles, since the hook may still need the files.
  OnReturn();
  ReleaseFiles();
  // False when BeforeWindowOpens ended the procedure; there are then no tip alerts to remove, and
  // saving would store the place of a window that was not shown.
  if (windowOpened_) {
    if (settings_.tips) RemoveTipAlerts(window_);
    if (settings_.placement) SaveWindowPlacement(window_, settings_.procedure, kPlacementIni);
    window_.Close();
  }
  ResizerKill(resizer_);
  // Written after OnReturn, so a window called from that hook cannot leave its own answer here. A
  // pending 0 becomes 2.
  ResponseCode = PendingResponse != 0 ? PendingResponse : response::kCancelled;
  bindings_.reset();
}

// Uncounts every file counted, also those of an open routine that stopped half-way; a
// file closes only when no procedure of the thread uses it any more.
void WindowProcedure::ReleaseFiles() {
  for (std::size_t i = 0; i < filesCounted_; ++i) ReleaseFile(*settings_.files[i]);
  filesCounted_ = 0;
}

std::int32_t WindowProcedure::CallNested(std::int32_t request, const std::function<void()>& procedure) {
  CurrentRequest = request;
  const std::int32_t answer = CallWindow(request, procedure);
  // Goes back to the entry request, not to the previous value: a list entered with 4 that calls a
  // form with 1 works under 4 again. The form's answer is only returned, and the list's own is
  // reset to cancelled.
  CurrentRequest = EntryRequest();
  PendingResponse = response::kCancelled;
  return answer;
}

void WindowProcedure::Finish(std::int32_t response) {
  // Unlike ReturnNow this only posts the close, so the calling handler still runs to its end.
  PendingResponse = response;
  window_.Post(ui::ev::CloseWindow);
}

int WindowProcedure::ControlNumber(std::string_view use) const {
  const int n = window_.NumberOf(use);
  if (!n) throw std::invalid_argument(settings_.procedure + ": no control " + std::string(use));
  return n;
}

std::int32_t CallWindow(std::int32_t request, const std::function<void()>& procedure) {
  NavRequest = 0;
  // The called procedure's Entry picks this up and sets it back to 0.
  RequestCode = request;
  procedure();
  return ResponseCode;
}

}  // namespace lrd
