#pragma once
// The frame every window procedure runs in: the entry step, the open routine (files
// through their use counters, the window, its minimum size, resizer and placement, the
// tip registration), the event loop (window events, the tip step, then the window's
// own handlers) and the return routine, which runs exactly once however the procedure
// ends. A window kind (list, form) or a window derives from it and fills the hooks.
//
//   class Adressen : public WindowProcedure { ... void OnEvent(const ui::Event&) override; };
//   void AdressenProcedure() { Adressen p; p.Run(); }
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/resizer/window_resizer.h"
#include "core/window/requests.h"
#include "core/window/window_settings.h"
#include "platform/store/binding.h"
#include "platform/ui/window.h"

namespace lrd {

class WindowProcedure {
 public:
  explicit WindowProcedure(WindowSettings settings);
  virtual ~WindowProcedure();
  WindowProcedure(const WindowProcedure&) = delete;
  WindowProcedure& operator=(const WindowProcedure&) = delete;

  // Runs the procedure from its entry to its return; leaves ResponseCode 1 or 2.
  void Run();

  // Ends the procedure at once through the return routine (from any hook or handler).
  [[noreturn]] void ReturnNow();

  // The request found at entry (requests.h).
  std::int32_t EntryRequest() const { return entryRequest_; }
  // Called as a select list (request::kSelect).
  bool SelectMode() const { return entryRequest_ == request::kSelect; }
  // The request worked under; a list changes it around a form call.
  std::int32_t CurrentRequest = request::kNone;
  // Written to ResponseCode on return (0 counts as 2); 1 once the request is done.
  std::int32_t PendingResponse = response::kCancelled;
  // Makes the next refresh rebuild rather than redraw; cleared by each refresh.
  bool ForceRefresh = false;

  ui::Window& Window() { return window_; }
  // The number of the window's control with that USE name; a name the window does not
  // have is a fault of the window's settings (std::invalid_argument).
  int ControlNumber(std::string_view use) const;
  // The procedure's names for filter expressions; valid from the entry to the return.
  store::BindingScope& Bindings() { return *bindings_; }

  // The refresh routine: nothing during the accept-all pass; else the window's own
  // Refresh, a redraw of all controls, and ForceRefresh cleared.
  void RunRefresh();
  // Gives the focus to the first-focus control, or the next usable one after it.
  void SelectFirstFocus();
  // Calls a window of this one (a list's form, a lookup's form) under the request: the
  // request is worked under only for the call, and the window's own answer stays open.
  // Returns the called window's answer.
  std::int32_t CallNested(std::int32_t request, const std::function<void()>& procedure);
  // Ends with the answer: PendingResponse set and the window closing.
  void Finish(std::int32_t response);
  // Shows the tip of one of the window's tip-bearing controls (a list's own popup).
  void ShowControlTip(int control);

 protected:
  // Open routine, files open but no window yet (a form may add or delete its record,
  // or end through ReturnNow).
  virtual void BeforeWindowOpens() {}
  // Open routine, window open and placed: title, alert keys, filter bindings.
  virtual void AfterWindowOpens() {}
  // Brings the displayed values up to date before the redraw.
  virtual void Refresh() {}
  // Window events of the kind, after the frame's own (forms: history key, Completed).
  virtual void OnWindowEvent(const ui::Event&) {}
  // The kind's close routine, on CloseWindow and CloseDown (the frame closing down).
  virtual void OnClose(bool /*closeDown*/) {}
  // Every event, after the window events and the tip step: the control handlers.
  virtual void OnEvent(const ui::Event&) {}
  // First step of the return routine, while the files are still open: views go here.
  virtual void OnReturn() {}

 private:
  void Entry();
  void OpenRoutine();
  void EventLoop();
  void WindowEvents(const ui::Event& e);
  void TipStep();
  std::string TipExclusionList() const;
  void ReturnRoutine();
  void ReleaseFiles();

  WindowSettings settings_;
  ui::Window window_;
  WindowResizer resizer_;
  std::optional<store::BindingScope> bindings_;
  std::int32_t entryRequest_ = 0;
  std::size_t filesCounted_ = 0;
  bool windowOpened_ = false;
  bool windowInitialized_ = false;
  bool running_ = false;
  bool returned_ = false;
};

// Calls a select list or form on this thread under the request (NavRequest cleared
// first) and returns its ResponseCode.
std::int32_t CallWindow(std::int32_t request, const std::function<void()>& procedure);

}  // namespace lrd
