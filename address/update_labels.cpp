// The form of one label format: every size in inches and in millimetres, the unit
// chosen deciding which six can be edited; each accepted size sets its twin.
#include <array>

#include "address/browse_label.h"
#include "core/form/form.h"
#include "core/integrity/integrity.h"
#include "core/messages/standard_message.h"
#include "core/store/label_files.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/events.h"

namespace lrd {
namespace {

using ui::ControlType;

constexpr std::int32_t kGrey = 0xC0C0C0;
constexpr std::int32_t kWhite = 0xFFFFFF;

// One size in both units. The field names and the member pointers of an entry must belong
// together: the names find the controls on the window, the pointers reach the values in LAB.
struct SizeField {
  const char* prompt;
  const char* hint;
  const char* inch;  // field names
  const char* mm;
  text::Dec<5, 2> LabelsRecord::*inchMember;
  text::Dec<5, 2> LabelsRecord::*mmMember;
};

// The order here is the order of the rows on the window, and the first entry is the size that
// takes the focus when an existing format is opened.
constexpr std::array<SizeField, 6> kSizes = {{
    {"Seiten Breite:", "Page Width", "LAB:SEITENBREITE", "LAB:SEITENBREITEMM", &LabelsRecord::SEITENBREITE,
     &LabelsRecord::SEITENBREITEMM},
    {"Seiten Höhe:", "Page Height", "LAB:SEITENHÖHE", "LAB:SEITENHÖHEMM", &LabelsRecord::SEITENHÖHE,
     &LabelsRecord::SEITENHÖHEMM},
    {"Label Breite:", "Label Width", "LAB:LABELBREITE", "LAB:LABELBREITEMM", &LabelsRecord::LABELBREITE,
     &LabelsRecord::LABELBREITEMM},
    {"Label Höhe:", "Label Height", "LAB:LABELHÖHE", "LAB:LABELHÖHEMM", &LabelsRecord::LABELHÖHE,
     &LabelsRecord::LABELHÖHEMM},
    {"Oberer Rand:", "Top Margin", "LAB:OBERERRAND", "LAB:OBERERRANDMM", &LabelsRecord::OBERERRAND,
     &LabelsRecord::OBERERRANDMM},
    {"Linker Rand:", "Left Margin", "LAB:LINKERRAND", "LAB:LINKERRANDMM", &LabelsRecord::LINKERRAND,
     &LabelsRecord::LINKERRANDMM},
}};

// 1 inch, 2 millimetre; millimetres at the start of every form.
thread_local std::int32_t LabelUnit = 2;

// Builds the control name from the field name. The window, the history list and the event handling
// all go through it, so their names agree.
std::string Use(const char* field) { return std::string("?") + field; }

ui::WindowDef Window() {
  std::vector<ui::ControlDef> general = {
      {.type = ControlType::Prompt, .caption = "Bezeichnung", .at = {10, 24, 50, 10}},
      {.type = ControlType::Entry, .use = "?LAB:LABELNAME", .at = {64, 24, 80, 10}, .picture = "@s15",
       .tip = "Label Type/Name", .bound = ui::Bind(LAB.LABELNAME)},
      {.type = ControlType::Prompt, .caption = "Schriftgrad:", .at = {160, 24, 44, 10}},
      {.type = ControlType::Spin, .use = "?LAB:SchriftGrad", .at = {206, 24, 34, 10}, .picture = "@n3",
       .tip = "Font Size", .low = 0, .high = 255, .bound = ui::Bind(LAB.SchriftGrad)},  // 5..240 checked with its message
      {.type = ControlType::Group, .caption = "Etikettenformat", .at = {8, 38, 236, 118}},
      {.type = ControlType::Option, .use = "?LabelUnit", .caption = "Definition in Inches oder Millimetern",
       .at = {14, 48, 224, 20}, .bound = ui::Bind(LabelUnit),
       .children = {{.type = ControlType::Radio, .caption = "Inch", .at = {20, 56, 40, 10},
                     .tip = "Etikettenformat in Inches", .value = 1},
                    {.type = ControlType::Radio, .caption = "mm", .at = {70, 56, 40, 10},
                     .tip = "Etikettenformat in Millimetern", .value = 2}}},
  };
  // Rows stand 13 units apart from 74, so the sixth (i = 5) is at 139 and ends at 149, inside the
  // group box that ends at 156. The two entry loops below repeat this formula and must change with
  // it.
  for (size_t i = 0; i < kSizes.size(); ++i) {
    const int y = 74 + static_cast<int>(i) * 13;
    general.push_back({.type = ControlType::Prompt, .caption = kSizes[i].prompt, .at = {14, y, 56, 10}});
  }
  general.push_back({.type = ControlType::Image, .use = "?Image1", .at = {210, 74, 24, 24}, .icon = "LABELS.ICO"});
  for (size_t i = 0; i < kSizes.size(); ++i) {
    const int y = 74 + static_cast<int>(i) * 13;
    general.push_back({.type = ControlType::Entry, .use = Use(kSizes[i].inch), .at = {74, y, 56, 10},
                       .picture = "@N-7`2", .tip = kSizes[i].hint, .bound = ui::Bind(LAB.*kSizes[i].inchMember)});
  }
  for (size_t i = 0; i < kSizes.size(); ++i) {
    const int y = 74 + static_cast<int>(i) * 13;
    general.push_back({.type = ControlType::Entry, .use = Use(kSizes[i].mm), .at = {140, y, 56, 10},
                       .picture = "@N-7`2", .bound = ui::Bind(LAB.*kSizes[i].mmMember)});
  }
  return {.label = "UPDATELABELS$QUICKWINDOW",
          .caption = "Etiketten",
          .at = {0, 0, 252, 186},
          .resizable = true,
          .controls = {
              {.type = ControlType::Sheet, .use = "?CurrentTab", .at = {4, 4, 244, 158}, .value = 1,
               .children = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein",
                             .children = std::move(general)}}},
              {.type = ControlType::Image, .use = "?Trash", .at = {8, 166, 16, 16}, .icon = "DELETE.ICO",
               .hidden = true},
              {.type = ControlType::Button, .use = "?OK", .at = {160, 166, 40, 16}, .tip = "Daten speichern",
               .icon = "OK.ICO", .isDefault = true},
              {.type = ControlType::Button, .use = "?Cancel", .at = {204, 166, 40, 16}, .tip = "Aktion abbrechen",
               .icon = "CANCEL.ICO"},
          }};
}

std::vector<std::string> HistoryFields() {
  std::vector<std::string> fields = {"?LAB:LABELNAME", "?LAB:SchriftGrad"};
  for (const SizeField& s : kSizes) fields.push_back(Use(s.inch));
  for (const SizeField& s : kSizes) fields.push_back(Use(s.mm));
  return fields;
}

// Built once, on the first call, and shared by later forms. The title text and the priming are
// functions, so they use LAB as it is when they are called.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "UpdateLabels",
      .file = &db::Labels,
      .files = {&db::Labels},
      .window = Window,
      .insertTitle = "Etikettendaten erfassen",
      .changeTitle = "Etikettendaten bearbeiten",
      .deleteTitle = "Etikettendaten Löschen?",
      .titleText = [] { return std::string(LAB.LABELNAME.view()); },
      .prime = [] { LAB.SchriftGrad = 11; },
      .uniqueKey = "LAB:TYPE",
      .uniqueKeyLabel = "LAB:Type",
      .firstField = "?LAB:LABELNAME",
      .historyFields = HistoryFields(),
      .requiredFields = {"?LAB:LABELNAME"},  // a nameless format could never be listed
      .snapshot = IntegritySnapshotLabels,
      .update = IntegrityUpdateLabels,
      .remove = IntegrityDeleteLabels,
  };
  return spec;
}

// Adds to the common form the switch between the units and the conversion between twin fields.
// Both run from Accepted events in OnEvent.
class LabelForm : public Form {
 public:
  LabelForm() : Form(Spec()) {}

 protected:
  void AfterWindowOpens() override {
    // The base comes first, so that the title set below is the one that stays.
    Form::AfterWindowOpens();
    // The mode's title alone, without the record's name.
    switch (EntryRequest()) {
      case 1: Window().title = Spec().insertTitle; break;
      case 3: Window().title = Spec().deleteTitle; break;
      default: Window().title = Spec().changeTitle; break;
    }
    // The variable belongs to the thread and outlives a form, so a form left on inches would
    // otherwise pass that choice on to the next one.
    LabelUnit = 2;
    Window().Display(Window().NumberOf("?LabelUnit"));
    // Choosing the unit by event takes the same path as a click on the option: OnEvent calls
    // UnitChosen, which locks and colours the entries and places the focus. Without it both
    // columns would keep their initial state until the user picks a unit.
    Window().Post(ui::ev::Accepted, Window().NumberOf("?LabelUnit"));
  }

  void OnEvent(const ui::Event& e) override {
    Form::OnEvent(e);
    if (e.code != ui::ev::Accepted) return;
    ui::Window& w = Window();
    const std::string& use = w[e.control].use;
    // Tested ahead of the accept-all branch, so the font size is checked on saving as well. The
    // spin itself admits 0 to 255, so 4 or 241 gets as far as this and is refused here.
    if (use == "?LAB:SchriftGrad") {
      if (LAB.SchriftGrad < 5 || LAB.SchriftGrad > 240) Refuse(e.control, "LAB:SchriftGrad", "5 and 240");
    } else if (w.AcceptingAll()) {
      // Saving checks the fields as they stand: a twin computed again from its rounded
      // partner would drift (210 mm -> 8.27 in -> 210.06 mm).
    } else if (use == "?LabelUnit") {
      UnitChosen();
    } else {
      // The twelve names differ, so at most one conversion runs for an event; a control that is no
      // size, such as the name entry, matches none.
      for (const SizeField& s : kSizes) {
        // The limits fit each other: 999.99 mm * 0.03937 = 39.3696, which rounds to 39.37, the
        // highest inch value accepted.
        if (use == Use(s.inch)) Convert(e.control, LAB.*s.inchMember, LAB.*s.mmMember, "25.4", s.inch, "39.37");
        if (use == Use(s.mm)) Convert(e.control, LAB.*s.mmMember, LAB.*s.inchMember, "0.03937", s.mm, "999.99");
      }
    }
  }

 private:
  // Shows the allowed range, ends a running check of all fields so that saving does not go on past
  // the bad value, and returns the focus to the field. The refused value itself is left as typed.
  void Refuse(int control, const char* field, const char* range) {
    ShowStandardMessage(10, field, range);
    Window().StopAcceptAll();
    Window().Select(control);
  }

  // Sets the twin of an accepted size; a size outside 0 .. highest is refused with that
  // range. The twin of the highest inch value rounds to just above what millimetres
  // hold, so it takes their highest.
  void Convert(int control, const text::Dec<5, 2>& from, text::Dec<5, 2>& twin, const char* factor, const char* field,
               const char* highest) {
    const text::Decimal high = *text::Decimal::FromText(highest);
    // Zero is allowed, as a margin may be 0.00. A refused size leaves before the assignment, so
    // its twin keeps its former value.
    if (from.value().IsNegative() || high < from.value()) {
      Refuse(control, field, ("0.00 and " + std::string(highest)).c_str());
      return;
    }
    // Rounding has to come before the fit test: 39.37 in * 25.4 = 999.998 turns into 1000.00, one
    // digit too many for the field, and 999.99 is stored instead. An ordinary size such as 2 in
    // simply gives 50.80.
    const text::Decimal product = (from.value() * *text::Decimal::FromText(factor)).Rescale(2);
    twin.Assign(product.Fits(5, 2) ? product : *text::Decimal::FromText("999.99"));
    // The twin was changed in the record only; this brings it to the window.
    Window().Display();
  }

  // Opens the entries of the chosen unit and makes their twins read-only and grey. No value is
  // converted here, so switching back and forth does not alter the sizes.
  void UnitChosen() {
    ui::Window& w = Window();
    // Any value other than 1 counts as millimetres.
    const bool inch = LabelUnit == 1;
    for (const SizeField& s : kSizes) {
      ui::Control& in = w[w.NumberOf(Use(s.inch))];
      ui::Control& mm = w[w.NumberOf(Use(s.mm))];
      in.readOnly = !inch;
      mm.readOnly = inch;
      in.background = inch ? kWhite : kGrey;
      mm.background = inch ? kGrey : kWhite;
    }
    // A new format starts at its name. Otherwise the focus goes to the page width in the unit that
    // can be edited, with millimetres ?LAB:SEITENBREITEMM.
    if (EntryRequest() == 1) w.Select(w.NumberOf("?LAB:LABELNAME"));
    else w.Select(w.NumberOf(Use(inch ? kSizes[0].inch : kSizes[0].mm)));
  }
};

const runtime::ProcedureRegistration registration{"UpdateLabels", UpdateLabels};

}  // namespace

void UpdateLabels() {
  LabelForm form;
  form.Run();
}

}  // namespace lrd
