#include "household/calendar/show_termin.h"

#include <vector>

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/messages/standard_message.h"
#include "core/store/appointment_files.h"
#include "household/calendar/appointment_rows.h"
#include "household/calendar/calendar.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/events.h"

namespace lrd {
namespace {

using ui::ControlDef;
using ui::ControlType;

ControlDef Prompt(const char* caption, int y) { return {.type = ControlType::Prompt, .caption = caption, .at = {10, y, 50, 10}}; }

ControlDef Time(const char* use, std::int32_t& field, int y) {
  return {.type = ControlType::Entry, .use = use, .at = {64, y, 40, 10}, .picture = "@T01", .bound = ui::Bind(field)};
}

std::vector<ControlDef> Tabs() {
  return {{.type = ControlType::Tab,
           .use = "?Tab:1",
           .caption = "Allgemein",
           .children = {Prompt("Datum:", 22),
                        {.type = ControlType::Entry, .use = "?TER:Datum", .at = {64, 22, 50, 10}, .picture = "@D6.",
                         .bound = ui::Bind(TER.Datum)},
                        {.type = ControlType::Button, .use = "?DateLookup", .at = {118, 22, 12, 10},
                         .tip = "Monatskalender", .icon = "CALENDR1.ICO"},
                        Prompt("Von:", 36), Time("?TER:Von", TER.Von, 36),
                        Prompt("Bis:", 50), Time("?TER:Bis", TER.Bis, 50),
                        Prompt("Alarm Zeit:", 64), Time("?TER:AlarmZeit", TER.AlarmZeit, 64),
                        Prompt("Betreff:", 78),
                        {.type = ControlType::Entry, .use = "?TER:Betreff", .at = {64, 78, 124, 10}, .picture = "@s30",
                         .bound = ui::Bind(TER.Betreff)},
                        Prompt("Wo:", 92),
                        {.type = ControlType::Entry, .use = "?TER:Wo", .at = {64, 92, 84, 10}, .picture = "@s20",
                         .bound = ui::Bind(TER.Wo)},
                        Prompt("Priorität:", 106),
                        {.type = ControlType::Spin, .use = "?TER:Priorität", .at = {64, 106, 30, 10}, .picture = "@n3",
                         .low = 1, .high = 3, .bound = ui::Bind(TER.Priorität)},
                        {.type = ControlType::Check, .use = "?TER:OK", .caption = "Erledigt", .at = {120, 106, 60, 10},
                         .bound = ui::Bind(TER.OK)}}},
          {.type = ControlType::Tab,
           .use = "?Tab:2",
           .caption = "Notizen",
           .children = {{.type = ControlType::Image, .use = "?Image2", .at = {10, 22, 16, 16}, .icon = "MEMO.ICO"},
                        {.type = ControlType::Text, .use = "?TER:Notizen", .at = {30, 22, 164, 96},
                         .bound = ui::Bind(TER.Notizen)}}}};
}

// A window of its own on the desktop, not inside the frame: an alarm must reach the
// user whatever window is in front.
ui::WindowDef Window() {
  ui::WindowDef w = FormWindow({.label = "SHOWTERMIN$QUICKWINDOW", .caption = "Terminbenachrichtigung", .width = 204,
                                .height = 150, .tabs = Tabs()});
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
      .titleText = [] { return std::string(TER.Betreff.view()); },
      .firstField = "?TER:Datum",
      .historyFields = {"?TER:Datum", "?TER:Von", "?TER:Bis", "?TER:AlarmZeit", "?TER:Betreff", "?TER:Wo",
                        "?TER:Priorität", "?TER:OK", "?TER:Notizen"},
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
    if (e.code != ui::ev::Accepted) return;
    ui::Window& w = Window();
    if (e.control == dateLookup_) {
      Calendar(TER.Datum, 0, 0, 0, 0, 0, "OneDate");
      w.Display();
    } else if (e.control == priority_ && w.AcceptingAll() && (TER.Priorität < 1 || TER.Priorität > 3)) {
      ShowStandardMessage(10, "TER:Priorität", "1 and 3");
      w.StopAcceptAll();
      w.Select(priority_);
    }
  }

 private:
  const int dateLookup_ = ControlNumber("?DateLookup");
  const int priority_ = ControlNumber("?TER:Priorität");
};

const runtime::ProcedureRegistration registration{"ShowTermin", ShowTermin};

}  // namespace

void ShowTermin() {
  AlarmForm form;
  form.Run();
}

}  // namespace lrd
