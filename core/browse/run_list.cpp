/*
 * Runs a list window on the calling thread, from the request code to the answer. The files are put
 * in use and bound before the list and its window are built, and the event loop offers control
 * events to the list first and then to the window's own handler. The list shares `request` with
 * this procedure, and its `pending` becomes ResponseCode at the end.
 */
#include "core/browse/run_list.h"

#include "core/browse/browse_list.h"
#include "core/placement/window_placement.h"
#include "core/resizer/window_resizer.h"
#include "core/store/use_counter.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/binding.h"
#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"
#include "tips/tip_calls.h"

namespace lrd {

void RunListWindow(const ListWindowSpec& spec) {
  store::BindingScope scope;
  ListRequestState request{.entry = RequestCode, .current = RequestCode, .pending = 2};
  // Cleared only after `request` has taken its copy.
  RequestCode = 0;
  ResponseCode = 0;
  if (ui::KeyCode() == ui::key::MouseRight) ui::SetKeyCode(0);
  for (const store::Declaration* file : spec.files) {
    UseFile(*file);
    scope.Bind(*file);
  }
  {
    // The list and the window live in this block, so both are gone before the files are released.
    ListSettings settings = spec.settings();
    settings.showTip = [&spec](int control) {
      if (ui::Window* w = ui::CurrentWindow(); w && w->Find(control))
        ShowTip("Larido.tpx", spec.procedure, (*w)[control].use, ui::TypeWord((*w)[control].type));
    };
    BrowseList list(std::move(settings), request);
    ui::Window w(spec.window());
    w.Open();
    // The opening size becomes the minimum, so it is taken before a saved placement can change it.
    w.minWidth = w.at.w;
    w.minHeight = w.at.h;
    WindowResizer resizer;
    ResizerInit(resizer, ResizerMode::ByKind);
    RestoreWindowPlacement(w, spec.procedure, "LRD.INI");
    // Initialised at the opening size, applied once the saved size is in place.
    ResizerApply(resizer);
    list.Attach(w);
    RegisterTipWindow(0, 1, 0, spec.tipExclusions);
    while (auto e = w.Accept()) {
      switch (e->code) {
        case ui::ev::OpenWindow: list.Handle(*e); w.Select(1); break;
        case ui::ev::GainFocus:
          if (ui::KeyCode() == ui::key::MouseRight) ui::SetKeyCode(0);
          list.Handle(*e);
          break;
        case ui::ev::Sized: ResizerApply(resizer); list.Handle(*e); break;
        case ui::ev::Rejected:
          ui::Beep();
          w.Display(e->control);
          w.Select(e->control);
          break;
        default: break;
      }
      if (const std::int32_t tip = TipRequestedControl(1, ""); tip > 0 && w.Find(tip) && !w[tip].use.empty())
        ShowTip("Larido.tpx", spec.procedure, w[tip].use, ui::TypeWord(w[tip].type));
      ui::SetKeyCode(0);
      // The window's handler gets only events of a control that the list did not take.
      if (e->control != 0 && !list.Handle(*e) && spec.handle) spec.handle(list, w, *e);
    }
    RemoveTipAlerts();
    SaveWindowPlacement(w, spec.procedure, "LRD.INI");
  }
  for (const store::Declaration* file : spec.files) ReleaseFile(*file);
  // An answer of 0 is returned as 2, the value `pending` started with.
  ResponseCode = request.pending ? request.pending : 2;
}

}  // namespace lrd
