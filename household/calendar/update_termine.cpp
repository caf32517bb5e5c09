/*
 * Runs the appointment form and keeps two global buffers in step: TER holds the appointment being
 * edited, ADR the address its contact number names. The specification covers file, window and save
 * hooks, while the subclass handles the contact and the date button. Only the number is stored
 * with the appointment; the name fields are read again from the address book on each refresh. The
 * caller must have prepared TER before the form is run.
 */
#include "household/calendar/update_termine.h"

#include "address/select_adress.h"
#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/messages/standard_message.h"
#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "household/calendar/appointment_rows.h"
#include "household/calendar/entry_form_parts.h"
#include "platform/runtime/procedures.h"
#include "platform/store/file.h"
#include "platform/ui/events.h"

namespace lrd {
namespace {

using ui::ControlDef;
using ui::ControlType;

// Shared by the control, the history list and the event handling, so that all of them mean the
// same field.
constexpr const char* kContact = "?TER:MitWem";

ControlDef Entry(const char* use, const char* picture, std::shared_ptr<ui::Binding> bound) {
  return {.type = ControlType::Entry, .use = use, .picture = picture, .bound = std::move(bound)};
}

// Read-only, because these fields show the address record: the contact is changed through its
// number, not by editing the name.
ControlDef Shown(const char* use, const char* picture, ui::Rect at, std::shared_ptr<ui::Binding> bound) {
  return {.type = ControlType::Entry, .use = use, .at = at, .picture = picture, .readOnly = true,
          .bound = std::move(bound)};
}

// The appointment's fields with its contact after the alarm: the number with its lookup,
// and the address it names.
std::vector<ControlDef> GeneralTab() {
  // The callback receives the control list and the next free y position, and returns the position
  // after its own rows so that later fields can continue from there.
  return AppointmentFields("Alarm", [](std::vector<ControlDef>& c, int y) {
    for (ControlDef& d : FieldRow("Treffen mit", Entry(kContact, "@n-13", ui::Bind(TER.MitWem)), y, 50))
      c.push_back(std::move(d));
    c.push_back({.type = ControlType::Button, .use = "?CallLookup", .at = {kFormFieldX + 54, y, 12, 10},
                 .tip = "Adresse auswählen", .icon = "PHONE3.ICO"});
    y += kFormRow;
    c.push_back(Shown("?ADR:Anrede", "@s5", {kFormFieldX, y, 30, 10}, ui::Bind(ADR.Anrede)));
    c.push_back(Shown("?ADR:Vorname", "@s20", {kFormFieldX + 34, y, 70, 10}, ui::Bind(ADR.Vorname)));
    c.push_back(Shown("?ADR:Name", "@s20", {kFormFieldX + 108, y, 80, 10}, ui::Bind(ADR.Name)));
    // The y position is advanced inside the initializer, and the return below relies on it.
    // Starting at y, the company line lies at y + kFormRow + 12, and the returned position is one
    // row further.
    c.push_back(Shown("?ADR:Firma", "@s30", {kFormFieldX, y += 12, 188, 10}, ui::Bind(ADR.Firma)));
    return y + kFormRow;
  });
}

ui::WindowDef Window() {
  constexpr int kWidth = 268, kHeight = 212;
  ui::WindowDef w = FormWindow(
      {.label = "UPDATETERMINE$QUICKWINDOW",
       .caption = "Update the Termine File",
       .width = kWidth,
       .height = kHeight,
       .tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein", .children = GeneralTab()},
                NotesTab("?Tab:2", "?Image2", "?TER:Notizen", ui::Bind(TER.Notizen), kWidth, kHeight)}});
  // The controls are searched for this name and given the spelling that the specification's
  // trashControl uses; the two must agree.
  for (ControlDef& c : w.controls)
    if (c.use == "?Trash") c.use = "?TRASH";
  return w;
}

// The address file is listed beside the appointment file because the form reads contacts from it.
// The required date and the other field names have to match the controls in the window.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "UpdateTermine",
      .file = &db::Termine,
      .files = {&db::Adressen, &db::Termine},
      .window = Window,
      .insertTitle = "Termin erfassen",
      .changeTitle = "Termin bearbeiten",
      .deleteTitle = "Termin löschen ?",
      .titleText = [] { return TER.Betreff.str(); },
      .numbering = AppointmentNumbering("TER"),
      .prime = [] { PrimeRow(TER, kAppointmentStatus); },
      .uniqueKeyLabel = "TerminNr",
      .firstField = "?TER:Datum",
      .historyFields = {"?TER:Datum", "?TER:Von", "?TER:Bis", "?TER:AlarmZeit", kContact, "?TER:Betreff", "?TER:Wo",
                        "?TER:Priorität", "?TER:OK", "?TER:Notizen"},
      // An appointment without a date would be listed on no day, week, month or year.
      .requiredFields = {"?TER:Datum"},
      .rangeMessages = {"?TER:Priorität"},
      .beforeSave = [] { CompleteRow(TER, kAppointmentStatus); },
      .snapshot = IntegritySnapshotTermine,
      .update = IntegrityUpdateTermine,
      .remove = IntegrityDeleteTermine,
      .trashControl = "?TRASH",
  };
  return spec;
}

// The address with that number into the `Adressen` buffer; false when there is none.
bool GetAddress(std::int32_t number) {
  // Overwrites the key field in the shared address buffer even when nothing is found, so a caller
  // that displays the buffer has to clear it after a failure.
  ADR.AdressNr = number;
  return store::Get(db::Adressen, *db::Adressen.key("ADR:KEYADRESSNR"));
}

// The form machinery with the contact: shown from the address book after every event,
// looked up when a number names no address, chosen through the address select list.
class AppointmentForm : public Form {
 public:
  AppointmentForm() : Form(Spec()) {}

 protected:
  // Without the clearing, the name fields could keep showing the previous contact once the number
  // is 0 or unknown.
  void Refresh() override {
    Form::Refresh();
    if (!GetAddress(TER.MitWem)) store::Clear(db::Adressen);
  }

  void OnEvent(const ui::Event& e) override {
    Form::OnEvent(e);
    ui::Window& w = Window();
    if (e.code == ui::ev::Accepted && e.control == contact_) {
      // During a save no list is opened; an unknown number is refused instead. Otherwise 0 is
      // accepted as nobody, a known number passes, and an unknown one opens the list. If that is
      // left without a choice, the focus returns to the number.
      if (w.AcceptingAll()) RefuseUnknownContact();
      else if (TER.MitWem != 0 && !GetAddress(TER.MitWem) && !PickContact()) w.Select(contact_);
    } else if (e.code == ui::ev::Selected && e.control == contact_) {
      // Unlike the accepted case, 0 is not exempted here, so selecting the field with no contact
      // set also leads to the list. Leaving it without a choice keeps the number as it was.
      if (!GetAddress(TER.MitWem)) PickContact();
    } else if (e.code == ui::ev::Accepted && e.control == callLookup_) {
      PickContact();
    } else if (e.code == ui::ev::Accepted && e.control == dateLookup_) {
      PickDate(w, "?TER:Datum", TER.Datum);
    } else {
      return;
    }
    // Reached only by the branches above that dealt with the contact or the date, and brings the
    // shown address in line with the number.
    RunRefresh();
  }

 private:
  // The address select list, opened on the contact's number; true when one was chosen.
  bool PickContact() {
    // The address buffer carries the number in both directions: it is set before the list opens
    // and read back after a choice. When the list is cancelled, TER.MitWem stays untouched.
    ADR.AdressNr = TER.MitWem;
    if (CallNested(request::kSelect, SelectAdress) != response::kDone) return false;
    TER.MitWem = ADR.AdressNr;
    return true;
  }

  // Saving: a number that names no address is no contact (0 is nobody).
  void RefuseUnknownContact() {
    // Stopping the accept run is what holds back the save; the message alone would not. The focus
    // then moves to the number so that it can be corrected.
    if (TER.MitWem == 0 || GetAddress(TER.MitWem)) return;
    ShowStandardMessage(11, "TER:MitWem", "Adressen");
    Window().StopAcceptAll();
    Window().Select(contact_);
  }

  // Looked up once, after the base form has been constructed, and compared with the control number
  // of each event.
  const int contact_ = ControlNumber(kContact);
  const int callLookup_ = ControlNumber("?CallLookup");
  const int dateLookup_ = ControlNumber("?DateLookup");
};

const runtime::ProcedureRegistration registration{"UpdateTermine", UpdateTermine};

}  // namespace

// The subclass is needed here, since the contact lookup and the refresh of the address fields live
// in its overrides.
void UpdateTermine() {
  AppointmentForm form;
  form.Run();
}

}  // namespace lrd
