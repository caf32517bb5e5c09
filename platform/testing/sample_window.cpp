/*
 * Runs a small window with entries, a list, a tab sheet and buttons, and notes in the caller's
 * SampleState which events arrived and how its questions were answered. The entries are bound to
 * fields of that state, so it must outlive the call. The event loop runs until Accept gives no
 * more events; Completed closes the window. The registered form can be started by name and has a
 * state of its own.
 */
#include "platform/testing/sample_window.h"

#include "platform/runtime/procedures.h"

#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace lrd::testing {

using namespace ui;

void SampleWindow(SampleState& s) {
  Window w(WindowDef{
      .label = "SAMPLE$WINDOW",
      .kind = WindowKind::StandAlone,
      .caption = "Beispiel",
      .at = {0, 0, 200, 120},
      .timer = 100,
      .controls = {
          {.type = ControlType::Entry, .use = "?Number", .at = {10, 10, 40, 10}, .bound = Bind(s.number)},
          {.type = ControlType::Entry, .use = "?Name", .at = {10, 25, 80, 10}, .bound = Bind(s.name)},
          {.type = ControlType::List, .use = "?List", .at = {10, 40, 80, 40}},
          {.type = ControlType::Sheet,
           .use = "?Sheet",
           .children = {{.type = ControlType::Tab, .caption = "&Erste"},
                        {.type = ControlType::Tab, .caption = "&Zweite",
                         .children = {{.type = ControlType::Button, .use = "?Inner", .caption = "Innen"}}}}},
          {.type = ControlType::Button, .use = "?Ask", .caption = "&Fragen"},
          {.type = ControlType::Button, .use = "?Menu", .caption = "&Menü"},
          {.type = ControlType::Button, .use = "?OK", .caption = "&OK"},
          {.type = ControlType::Entry, .use = "?Amount", .at = {10, 90, 60, 10}, .picture = "@N-10.`2B",
           .bound = Bind(s.amount)},
      }});
  w.Open();
  // Controls are addressed by number: 3 is the list and 4 the sheet, so inserting a control before
  // them shifts these indexes.
  w[3].rows = {{"Meier", "Hans"}, {"Müller", "Eva"}};
  w[4].value = 1;
  while (auto e = w.Accept()) {
    // The name is noted before the event is handled, so events without a case below are recorded
    // too.
    s.events += (s.events.empty() ? "" : " ") + EventName(e->code);
    switch (e->code) {
      case ev::OpenWindow: w.Display(); w.Select(1); break;
      case ev::Timer: ++s.timerTicks; break;
      case ev::Rejected: ++s.rejected; Beep(); w.Display(e->control); w.Select(e->control); break;
      case ev::Completed: ++s.completed; w.Close(); break;
      case ev::NewSelection:
        // The inner button sits on the second tab and is enabled only when a selection leaves the
        // sheet at 2.
        if (e->control == 4) w[w.NumberOf("?Inner")].enabled = w[4].value == 2;
        break;
      case ev::Accepted:
        if (e->control == w.NumberOf("?Ask")) {
          s.messageAnswer = Message("Wirklich?|Sicher?", "Frage", Icon::Question, button::Yes + button::No, button::No);
          // The title makes the answer visible from outside: Yes gives "Ja", anything else "Nein".
          w.title = s.messageAnswer == button::Yes ? "Ja" : "Nein";
        } else if (e->control == w.NumberOf("?Menu")) {
          s.popupAnswer = Popup("&Erfassen|~&Bearbeiten|-|&Hilfe!");
        } else if (e->control == w.NumberOf("?OK")) {
          w.AcceptAll();
        }
        break;
    }
  }
}

void RegisterSampleWindow() {
  runtime::RegisterProcedure("SampleWindow", [] {
    // Each start gets a fresh state, which is gone when the window's procedure returns.
    SampleState state;
    SampleWindow(state);
  });
}

}  // namespace lrd::testing
