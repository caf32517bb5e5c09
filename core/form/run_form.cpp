/*
 * Runs a form in three stages: its files are taken into use and bound, its window goes through the
 * event loop if Prepare asks for one, and the files are released. The answer reaches the caller
 * through ResponseCode.
 */
#include "core/form/form.h"

#include "core/placement/window_placement.h"
#include "core/resizer/window_resizer.h"
#include "core/store/use_counter.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/binding.h"
#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"

namespace lrd {

void RunForm(const FormSpec& spec) {
  store::BindingScope scope;
  Form form(spec);
  if (ui::KeyCode() == ui::key::MouseRight) ui::SetKeyCode(0);
  for (const store::Declaration* file : spec.files) {
    UseFile(*file);
    scope.Bind(*file);
  }
  if (form.Prepare()) {
    ui::Window w(spec.window());
    w.Open();
    // Set before the stored placement is restored, so the designed size is the lower limit.
    w.minWidth = w.at.w;
    w.minHeight = w.at.h;
    WindowResizer resizer;
    ResizerInit(resizer, ResizerMode::ByKind);
    RestoreWindowPlacement(w, spec.procedure, "LRD.INI");
    ResizerApply(resizer);
    form.SetUp(w);
    while (auto e = w.Accept()) {
      switch (e->code) {
        case ui::ev::Sized: ResizerApply(resizer); break;
        case ui::ev::Rejected:
          ui::Beep();
          w.Display(e->control);
          w.Select(e->control);
          break;
        default: break;
      }
      // The form handles CloseDown before its resizer is dropped.
      form.Handle(w, *e);
      if (e->code == ui::ev::CloseDown) ResizerKill(resizer);
    }
    SaveWindowPlacement(w, spec.procedure, "LRD.INI");
  }
  for (const store::Declaration* file : spec.files) ReleaseFile(*file);
  // A pending response of 0 goes out as 2.
  ResponseCode = form.PendingResponse ? form.PendingResponse : 2;
}

}  // namespace lrd
