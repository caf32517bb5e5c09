/*
 * Describes the event form and adds the one thing the general form does not do, choosing its two
 * dates from a month calendar. A single specification names the file, layout, texts, checks and
 * integrity functions, and Form works from it. Fields, title and save steps all act on the shared
 * ERE buffer, so the caller's record must be there before the form runs.
 */
#include "household/calendar/update_ereigniss.h"

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/appointment_files.h"
#include "household/calendar/appointment_rows.h"
#include "household/calendar/entry_form_parts.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/events.h"

namespace lrd {
namespace {

using ui::ControlDef;
using ui::ControlType;

// Each date with its calendar button beside it, in the order the keyboard takes them.
std::vector<ControlDef> GeneralTab() {
  // Controls are added in keyboard order, so moving a push_back also changes the way the keys step
  // through the form.
  std::vector<ControlDef> c;
  auto date = [&](const char* button, const char* prompt, const char* use, std::int32_t& field, int y) {
    for (ControlDef& d : FieldRow(prompt, {.type = ControlType::Entry, .use = use, .picture = "@D6.",
                                           .bound = ui::Bind(field)}, y, 50))
      c.push_back(std::move(d));
    c.push_back({.type = ControlType::Button, .use = button, .at = {kFormFieldX + 54, y, 12, 10},
                 .tip = "Monatskalender", .icon = "CALENDR1.ICO"});
  };
  date("?DateLookup", "Datum:", "?ERE:Datum", ERE.Datum, 22);
  // The end date may stay empty: it is not among the required fields, and the year rollover reads
  // an empty one as the start date.
  date("?DateLookup:2", "Datum Bis:", "?ERE:DatumBis", ERE.DatumBis, 22 + kFormRow);
  // Twenty of the subject's thirty characters can be typed here.
  for (ControlDef& d : FieldRow("Betreff:", {.type = ControlType::Entry, .use = "?ERE:Betreff", .picture = "@s20",
                                             .bound = ui::Bind(ERE.Betreff)}, 22 + 2 * kFormRow, 120))
    c.push_back(std::move(d));
  // The fourth row, counted from 22 in steps of kFormRow; the check box takes the fifth.
  const int y = 22 + 3 * kFormRow;
  c.push_back({.type = ControlType::Prompt, .caption = "Priorität:", .at = {10, y, 50, 10}});
  c.push_back(PrioritySpin("?ERE:Priorität", ui::Bind(ERE.Priorität), kFormFieldX, y));
  c.push_back({.type = ControlType::Check, .use = "?ERE:FixDatum", .caption = "Fix Datum",
               .at = {kFormFieldX, y + kFormRow, 60, 10}, .bound = ui::Bind(ERE.FixDatum)});
  return c;
}

ui::WindowDef Window() {
  constexpr int kWidth = 212, kHeight = 124;
  return FormWindow(
      {.label = "UPDATEEREIGNISS$QUICKWINDOW",
       .caption = "Ereignis",
       .width = kWidth,
       .height = kHeight,
       .tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein", .children = GeneralTab()},
                NotesTab("?Tab:3", "?Image1", "?ERE:Notizen", ui::Bind(ERE.Notizen), kWidth, kHeight)}});
}

// Built once, on the first call, and shared by later forms. It therefore holds functions instead
// of values for what depends on the record: the title text, priming and completion read or write
// ERE when they are called.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "UpdateEreigniss",
      .file = &db::Ereignisse,
      .files = {&db::Ereignisse},
      .window = Window,
      .insertTitle = "Ereignissdaten erfassen",
      .changeTitle = "Ereignissdaten bearbeiten",
      .deleteTitle = "Ereignissdaten löschen ?",
      .titleText = [] { return ERE.Betreff.str(); },
      .numbering = AppointmentNumbering("ERE"),
      .prime = [] { PrimeRow(ERE, kEventStatus); },
      .uniqueKeyLabel = "TerminNr",
      .firstField = "?ERE:Datum",
      .failureFocus = "?DateLookup",
      .historyFields = {"?ERE:Datum", "?ERE:DatumBis", "?ERE:Betreff", "?ERE:Priorität", "?ERE:FixDatum",
                        "?ERE:Notizen"},
      // An event without a date would be listed on no day, week, month or year.
      .requiredFields = {"?ERE:Datum"},
      .rangeMessages = {"?ERE:Priorität"},
      .beforeSave = [] { CompleteRow(ERE, kEventStatus); },
      .snapshot = IntegritySnapshotEreignisse,
      .update = IntegrityUpdateEreignisse,
      .remove = IntegrityDeleteEreignisse,
  };
  return spec;
}

// Adds the calendar buttons to the general form; the rest of the behaviour comes from Form and the
// specification.
class EventForm : public Form {
 public:
  EventForm() : Form(Spec()) {}

 protected:
  void OnEvent(const ui::Event& e) override {
    // Form gets each event first, so its own handling is done before a calendar opens.
    Form::OnEvent(e);
    if (e.code != ui::ev::Accepted) return;
    // The picker is given both the entry's name and the buffer field behind it. Any other control
    // returns early, so the refresh below runs only after one of the two calendar buttons.
    if (e.control == firstDate_) PickDate(Window(), "?ERE:Datum", ERE.Datum);
    else if (e.control == lastDate_) PickDate(Window(), "?ERE:DatumBis", ERE.DatumBis);
    else return;
    RunRefresh();
  }

 private:
  // Looked up once per form. Members are initialised after the base class, so ControlNumber can
  // already be used here.
  const int firstDate_ = ControlNumber("?DateLookup");
  const int lastDate_ = ControlNumber("?DateLookup:2");
};

// Relies on the declaration in the header, as the function itself is defined further down.
const runtime::ProcedureRegistration registration{"UpdateEreigniss", UpdateEreigniss};

}  // namespace

void UpdateEreigniss() {
  EventForm form;
  form.Run();
}

}  // namespace lrd
