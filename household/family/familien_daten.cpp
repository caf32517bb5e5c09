/*
 * Shows and edits the one family record in a form of two tabs, and opens the member and insurance
 * lists from two added buttons. FamilienDaten runs a FamilyForm on the calling thread; the form
 * takes its table, texts and window from Spec, and the window's controls are bound straight to the
 * record buffer FAM. So whatever FirstRecord leaves in FAM is what the entries start from. The
 * choice between change and insert has to be made before the base class prepares the window.
 */
#include "household/family/familien_daten.h"

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/messages/saved_error.h"
#include "core/messages/standard_message.h"
#include "core/store/family_files.h"
#include "household/family/browse_mitglieder.h"
#include "household/family/browse_versicherungen.h"
#include "household/family/family_controls.h"
#include "platform/runtime/procedures.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/ui/events.h"

namespace lrd {
namespace {

using family::Entry;
using family::Prompt;
using ui::ControlType;

// Handed to ui::Bind for the notes, the one binding in this form that is given a length.
constexpr int kNotesChars = 500;

// The doctors' rows inside the group "Notfall": prompt, name and telephone.
void DoctorRow(std::vector<ui::ControlDef>& c, const char* prompt, int y, const char* name, text::Str<20>& field,
               const char* phone, text::Str<20>& phoneField) {
  // The three controls share one y and keep fixed columns: prompt from x 14 to 58, name from 60 to
  // 156, telephone from 162 to 258.
  c.push_back(Prompt(prompt, {14, y, 44, 10}));
  c.push_back(Entry(name, {60, y, 96, 10}, "@s20", ui::Bind(field)));
  c.push_back(Entry(phone, {162, y, 96, 10}, "@s20", ui::Bind(phoneField)));
}

// The text "Telefon:" at x 162 heads the telephone column of the doctors' rows; the prompt of the
// same wording at y 78 belongs to the family's own number.
std::vector<ui::ControlDef> GeneralTab() {
  std::vector<ui::ControlDef> c = {
      {.type = ControlType::String, .caption = "Telefon:", .at = {162, 100, 60, 10}},
      Prompt("Anrede:", {10, 22, 40, 10}),
      Prompt("Vorname:", {120, 22, 38, 10}),
      family::Combo("?FAM:Anrede", {52, 22, 62, 10}, "@s10", "Familie|Herr|Frau", ui::Bind(FAM.Anrede)),
      Entry("?FAM:Vorname", {162, 22, 96, 10}, "@s20", ui::Bind(FAM.Vorname)),
      Prompt("Name:", {10, 36, 40, 10}),
      Entry("?FAM:Name", {52, 36, 96, 10}, "@s20", ui::Bind(FAM.Name)),
      Prompt("Strasse:", {10, 50, 40, 10}),
      Entry("?FAM:Strasse", {52, 50, 120, 10}, "@s25", ui::Bind(FAM.Strasse)),
      Prompt("PLZ:", {10, 64, 40, 10}),
      Entry("?FAM:PLZ", {52, 64, 30, 10}, "@s5", ui::Bind(FAM.PLZ), "Postleitzahl"),
      {.type = ControlType::Image, .use = "?Image2", .at = {36, 77, 12, 12}, .icon = "PHONE1.ICO"},
      Prompt("Ort:", {90, 64, 20, 10}),
      Entry("?FAM:Ort", {112, 64, 120, 10}, "@s25", ui::Bind(FAM.Ort)),
      Prompt("Telefon:", {10, 78, 26, 10}),
      Entry("?FAM:Tel", {52, 78, 96, 10}, "@s20", ui::Bind(FAM.Tel)),
      {.type = ControlType::Group, .caption = "Notfall", .at = {8, 94, 276, 62}},
      {.type = ControlType::Image, .use = "?Image2:2", .at = {262, 98, 12, 12}, .icon = "PHONE1.ICO"},
  };
  // Rows lie 14 units apart, so the last one ends at 140 + 10 = 150, inside the group box, which
  // ends at 94 + 62 = 156. A fourth row would need a taller group.
  DoctorRow(c, "Hausarzt:", 112, "?FAM:Hausarzt", FAM.Hausarzt, "?FAM:HausarztTel", FAM.HausarztTel);
  DoctorRow(c, "Kinderarzt:", 126, "?FAM:Kinderarzt", FAM.Kinderarzt, "?FAM:KinderarztTel", FAM.KinderarztTel);
  DoctorRow(c, "Zahnarzt:", 140, "?FAM:Zahnarzt", FAM.Zahnarzt, "?FAM:ZahnarztTel", FAM.ZahnarztTel);
  return c;
}

ui::WindowDef Window() {
  ui::WindowDef w = FormWindow(
      {.label = "FAMILIENDATEN$QUICKWINDOW",
       .caption = "Familiendaten",
       .width = 300,
       .height = 190,
       .tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein", .children = GeneralTab()},
                {.type = ControlType::Tab,
                 .use = "?Tab:3",
                 .caption = "Notizen",
                 .children = {{.type = ControlType::Image, .use = "?Image1", .at = {10, 22, 16, 16}, .icon = "MEMO.ICO"},
                              {.type = ControlType::Text, .use = "?FAM:Notizen", .at = {30, 22, 254, 136},
                               .bound = ui::Bind(FAM.Notizen, kNotesChars)}}}},
       .trash = false,
       .cancelTip = "Aktion Abbrechen"});
  w.icon = "FAMILY1.ICO";
  // The list buttons at the left of the button row, before OK and Cancel.
  const int row = w.controls[1].at.y;
  // Index 1 must be the first control of the button row that FormWindow returns. Its y is read
  // before the insertion, because afterwards index 1 is "?Button4".
  w.controls.insert(w.controls.begin() + 1,
                    {{.type = ControlType::Button, .use = "?Button4", .at = {4, row, 24, 16},
                      .tip = "Familienmitglieder", .icon = "FAMILY1.ICO"},
                     {.type = ControlType::Button, .use = "?Button5", .at = {32, row, 24, 16}, .tip = "Versicherungen",
                      .icon = "HOME1.ICO"}});
  return w;
}

// Built once, at the first call, and then shared by later forms. The window and the title text are
// stored as functions, so the title reads FAM when it is asked for, not when the spec is built.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "FamilienDaten",
      .file = &db::Familie,
      .files = {&db::Familie},
      .window = Window,
      .insertTitle = "Familiendaten erfassen",
      .changeTitle = "Familiendaten bearbeiten",
      .titleText = [] { return FAM.Name.str(); },
      .numbering = AutoNumbering{.key = "FAM:KEYSYSID", .field = "FAM:SysID"},
      .uniqueKeyLabel = "SysID",
      .firstField = "?FAM:Anrede",
      .historyFields = {"?FAM:Anrede", "?FAM:Vorname", "?FAM:Name", "?FAM:Strasse", "?FAM:PLZ", "?FAM:Ort",
                        "?FAM:Tel", "?FAM:Hausarzt", "?FAM:HausarztTel", "?FAM:Kinderarzt", "?FAM:KinderarztTel",
                        "?FAM:Zahnarzt", "?FAM:ZahnarztTel", "?FAM:Notizen"},
      .snapshot = IntegritySnapshotFamilie,
      .update = IntegrityUpdateFamilie,
  };
  return spec;
}

// Entered from the frame with no request: the form changes the table's first record,
// or reserves the family record when there is none. A cancel keeps that record (the
// form was not asked to insert), so the next start edits it.
class FamilyForm : public Form {
 public:
  FamilyForm() : Form(Spec()) {}

 protected:
  // The request is settled first because the base class goes by CurrentRequest: a record found
  // means change, an empty table means insert.
  void BeforeWindowOpens() override {
    CurrentRequest = FirstRecord() ? request::kChange : request::kInsert;
    Form::BeforeWindowOpens();
  }

  void OnEvent(const ui::Event& e) override {
    Form::OnEvent(e);
    // The base class has already handled the event; only a press of one of the two list buttons
    // goes on from here.
    if (e.code != ui::ev::Accepted || (e.control != members_ && e.control != insurances_)) return;
    // The lists run as plain lists; the family record and its mode stay as they were.
    CallWindow(request::kNone, e.control == members_ ? BrowseMitglieder : BrowseVersicherungen);
    // Overwrites any answer left by the list, so that closing a list does not count as completing
    // this form.
    PendingResponse = response::kCancelled;
    // Inside the class this name means the form's live window, not the function above that builds
    // the definition.
    Window().Display();
  }

 private:
  // Watched, so that a change saved meanwhile by another window is found at OK.
  bool FirstRecord() {
    // The watch has to precede the read it is meant for; SetRecordOrder then starts the pass from
    // which Next takes a single record.
    store::Watch(db::Familie);
    if (store::SetRecordOrder(db::Familie) && store::Next(db::Familie)) return true;
    // End of file only means that the table is empty. Any other error is saved before the message
    // is shown, and the form is left.
    if (store::ErrorCode() != store::kEndOfFile) {
      SaveFileError();
      ShowStandardMessage(35, "Familie");
      ReturnNow();
    }
    // Empties the buffer, so that an insert does not start with leftover field values.
    store::Clear(db::Familie);
    return false;
  }

  // Looked up once, after the base constructor has received the spec; the names must stay equal to
  // those inserted in the window definition.
  const int members_ = ControlNumber("?Button4");
  const int insurances_ = ControlNumber("?Button5");
};

const runtime::ProcedureRegistration registration{"FamilienDaten", FamilienDaten};

}  // namespace

void FamilienDaten() {
  FamilyForm form;
  form.Run();
}

}  // namespace lrd
