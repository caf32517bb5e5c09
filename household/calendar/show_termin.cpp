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

using ui::ControlDef;
using ui::ControlType;

ControlDef Entry(const char* use, const char* picture, std::shared_ptr<ui::Binding> bound) {
  return {.type = ControlType::Entry, .use = use, .picture = picture, .bound = std::move(bound)};
}

// The appointment's own fields; its contact is neither shown nor changed here.
std::vector<ControlDef> GeneralTab() {
  std::vector<ControlDef> c;
  auto row = [&](const char* prompt, ControlDef field, int y, int width) {
    for (ControlDef& d : FieldRow(prompt, std::move(field), y, width)) c.push_back(std::move(d));
  };
  int y = 22;
  row("Datum:", Entry("?TER:Datum", "@D6.", ui::Bind(TER.Datum)), y, 50);
  c.push_back({.type = ControlType::Button, .use = "?DateLookup", .at = {kFormFieldX + 54, y, 12, 10},
               .tip = "Monatskalender", .icon = "CALENDR1.ICO"});
  row("Von:", Entry("?TER:Von", "@T01", ui::Bind(TER.Von)), y += kFormRow, 30);
  row("Bis:", Entry("?TER:Bis", "@T01", ui::Bind(TER.Bis)), y += kFormRow, 30);
  row("Alarm Zeit:", Entry("?TER:AlarmZeit", "@T01", ui::Bind(TER.AlarmZeit)), y += kFormRow, 30);
  row("Betreff:", Entry("?TER:Betreff", "@s30", ui::Bind(TER.Betreff)), y += kFormRow, 124);
  row("Wo:", Entry("?TER:Wo", "@s20", ui::Bind(TER.Wo)), y += kFormRow, 84);
  c.push_back({.type = ControlType::Prompt, .caption = "Priorität:", .at = {10, y += kFormRow, 50, 10}});
  c.push_back(PrioritySpin("?TER:Priorität", ui::Bind(TER.Priorität), kFormFieldX, y));
  c.push_back({.type = ControlType::Check, .use = "?TER:OK", .caption = "Erledigt", .at = {kFormFieldX + 50, y, 60, 10},
               .bound = ui::Bind(TER.OK)});
  return c;
}

// A window of its own on the desktop, not inside the frame: an alarm must reach the
// user whatever window is in front.
ui::WindowDef Window() {
  constexpr int kWidth = 204, kHeight = 150;
  ui::WindowDef w = FormWindow(
      {.label = "SHOWTERMIN$QUICKWINDOW",
       .caption = "Terminbenachrichtigung",
       .width = kWidth,
       .height = kHeight,
       .tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein", .children = GeneralTab()},
                NotesTab("?Tab:2", "?Image2", "?TER:Notizen", ui::Bind(TER.Notizen), kWidth, kHeight)}});
  w.kind = ui::WindowKind::StandAlone;
  w.icon = "ALERT.ICO";
  return w;
}

const FormSpec& Spec() {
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
    if (EntryRequest() == request::kInsert || EntryRequest() == request::kDelete) {
      ShowStandardMessage(EntryRequest() == request::kInsert ? 19 : 21);
      ReturnNow();
    }
    Form::BeforeWindowOpens();
  }

  void AfterWindowOpens() override {
    Form::AfterWindowOpens();
    ++Window().raised;
  }

  void OnEvent(const ui::Event& e) override {
    Form::OnEvent(e);
    if (e.code == ui::ev::Accepted && e.control == dateLookup_) PickDate(Window(), "?TER:Datum", TER.Datum);
  }

 private:
  const int dateLookup_ = ControlNumber("?DateLookup");
};

const runtime::ProcedureRegistration registration{"ShowTermin", ShowTermin};

}  // namespace

void ShowTermin() {
  AlarmForm form;
  form.Run();
}

}  // namespace lrd
