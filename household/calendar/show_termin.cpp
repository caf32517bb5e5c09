/*
 * Shows the appointment held in the TER buffer as a form in its own window. The spec tells the
 * general Form which file, window and integrity functions to use, and AlarmForm adds the refusal
 * of insert and delete, the raising of the window and the calendar button. No record is read here,
 * so the buffer must be filled before ShowTermin is called.
 */
#include "household/calendar/show_termin.h"

#include <vector>

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/messages/standard_message.h"
#include "core/store/appointment_files.h"
#include "household/calendar/appointment_rows.h"
#include "household/calendar/entry_form_parts.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/events.h"

namespace lrd {
namespace {

using ui::ControlType;

// A window of its own on the desktop, not inside the frame: an alarm must reach the
// user whatever window is in front.
ui::WindowDef Window() {
  constexpr int kWidth = 268, kHeight = 136;
  ui::WindowDef w = FormWindow(
      {.label = "SHOWTERMIN$QUICKWINDOW",
       .caption = "Terminbenachrichtigung",
       .width = kWidth,
       .height = kHeight,
       .tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein", .children = AppointmentFields("Alarm Zeit:")},
                NotesTab("?Tab:2", "?Image2", "?TER:Notizen", ui::Bind(TER.Notizen), kWidth, kHeight)}});
  w.kind = ui::WindowKind::StandAlone;
  w.icon = "ALERT.ICO";
  return w;
}

const FormSpec& Spec() {
  // Built once, on first use. The title is a function, so the subject is read from TER when it is
  // asked for and not when the spec is built.
  static const FormSpec spec{
      .procedure = "ShowTermin",
      .file = &db::Termine,
      .files = {&db::Termine},
      .window = Window,
      .changeTitle = "Aktueller Termin",
      .titleText = [] { return TER.Betreff.str(); },
      .firstField = "?TER:Datum",
      .historyFields = {"?TER:Datum", "?TER:Von", "?TER:Bis", "?TER:AlarmZeit", "?TER:Betreff", "?TER:Wo",
                        "?TER:Priorität", "?TER:OK", "?TER:Notizen"},
      .rangeMessages = {"?TER:Priorität"},
      .beforeSave = [] { CompleteRow(TER, kAppointmentStatus); },
      .snapshot = IntegritySnapshotTermine,
      .update = IntegrityUpdateTermine,
  };
  return spec;
}

class AlarmForm : public Form {
 public:
  AlarmForm() : Form(Spec()) {}

 protected:
  // It shows an appointment found by the alarm check: it neither adds nor deletes.
  void BeforeWindowOpens() override {
    // Tested before the base class does its part, while no window is open yet.
    if (EntryRequest() == request::kInsert || EntryRequest() == request::kDelete) {
      ShowStandardMessage(EntryRequest() == request::kInsert ? 19 : 21);
      ReturnNow();
    }
    Form::BeforeWindowOpens();
  }

  void AfterWindowOpens() override {
    Form::AfterWindowOpens();
    // A counter, so it is increased and not set, and only once the base class has finished its own
    // opening work.
    ++Window().raised;
  }

  void OnEvent(const ui::Event& e) override {
    Form::OnEvent(e);
    // The picker gets the same buffer field that the entry is bound to, so both hold one date.
    if (e.code == ui::ev::Accepted && e.control == dateLookup_) PickDate(Window(), "?TER:Datum", TER.Datum);
  }

 private:
  // Looked up when the Form base, and with it the window from the spec, has been constructed.
  const int dateLookup_ = ControlNumber("?DateLookup");
};

const runtime::ProcedureRegistration registration{"ShowTermin", ShowTermin};

}  // namespace

void ShowTermin() {
  AlarmForm form;
  form.Run();
}

}  // namespace lrd
