/*
 * Builds the form for one family member and runs it. Spec joins the table, the window, the
 * automatic member number and the integrity routines; UpdateFamilienMitglieder passes it to
 * RunForm. GeneralTab and DiseasesTab build controls bound to the record buffer FAM1. They are
 * used twice: by Window for the display and by HistoryFields, which walks the same controls to
 * collect their names, so a control added to either tab reaches both uses.
 */
#include "household/family/browse_mitglieder.h"

#include <array>

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/family_files.h"
#include "household/family/family_controls.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

using family::Entry;
using family::Prompt;
using ui::ControlType;

// All three colour bytes are equal, so the order of red, green and blue makes no difference.
constexpr std::int32_t kGrey = 0xC0C0C0;
// The two lengths go to ui::Bind with the memos Notizen and WeitereImpfungen.
constexpr int kNotesChars = 100;
constexpr int kFurtherChars = 1000;

// With its blanks the mask has 2+1+6+1+1+1+3 = 15 positions, the same width as the @s15 column of
// the member list.
constexpr const char* kSocialSecurity = "@K## ###### ^ ###K";
constexpr const char* kBankCode = "@K### ### ##K";
// Shared by the birthday and the vaccination dates, so that they look alike.
constexpr const char* kDate = "@D06.B";

// Lines of the tab "Kinderkrankheiten": a disease's box and its vaccination row share one.
constexpr int kFirstLine = 50;
constexpr int kLine = 14;
// Counts from 0: Line(0) is 50 and Line(6), the last disease, is 50 + 6 * 14 = 134.
int Line(int n) { return kFirstLine + n * kLine; }

std::vector<ui::ControlDef> GeneralTab() {
  // The rows start at y 22 and follow at a step of 13, down to the bank code at 165. To insert a
  // row, everything below it has to be shifted by hand, as the positions are plain numbers. The
  // member number is shown grey and read-only because Spec has it numbered automatically.
  return {
      Prompt("Mitglied Nr:", {10, 22, 76, 10}),
      Prompt("Name:", {10, 35, 76, 10}),
      {.type = ControlType::Entry, .use = "?FAM1:MitgliedNr", .at = {90, 22, 50, 10}, .picture = "@n13",
       .readOnly = true, .background = kGrey, .bound = ui::Bind(FAM1.MitgliedNr)},
      Entry("?FAM1:Name", {90, 35, 96, 10}, "@s20", ui::Bind(FAM1.Name)),
      Prompt("Geburtstag:", {10, 48, 76, 10}),
      Entry("?FAM1:Geburtstag", {90, 48, 50, 10}, kDate, ui::Bind(FAM1.Geburtstag)),
      Prompt("Sozialversicherungs Nr:", {10, 61, 76, 10}),
      Entry("?FAM1:SozialversicherungsNr", {90, 61, 70, 10}, kSocialSecurity, ui::Bind(FAM1.SozialversicherungsNr)),
      Prompt("Krankenkasse:", {10, 74, 76, 10}),
      Entry("?FAM1:Krankenkasse", {90, 74, 130, 10}, "@s30", ui::Bind(FAM1.Krankenkasse)),
      Prompt("R.Vers.", {228, 74, 30, 10}),
      family::Combo("?FAM1:Rentenversicherung", {260, 74, 40, 10}, "@s3", "BFA|LVA|", ui::Bind(FAM1.Rentenversicherung)),
      Prompt("Dioptrien Links:", {10, 87, 76, 10}),
      Entry("?FAM1:DioptrienLinks", {90, 87, 110, 10}, "@s25", ui::Bind(FAM1.DioptrienLinks)),
      Prompt("Dioptrien Rechts:", {10, 100, 76, 10}),
      Entry("?FAM1:DioptrienRechts", {90, 100, 110, 10}, "@s25", ui::Bind(FAM1.DioptrienRechts)),
      Prompt("Blutgruppe:", {10, 113, 76, 10}),
      family::Combo("?FAM1:Blutgruppe", {90, 113, 40, 10}, "@s4", "Null|A|B|AB", ui::Bind(FAM1.Blutgruppe)),
      Prompt("Rhesusfaktor:", {150, 113, 50, 10}),
      family::Combo("?FAM1:Rhesusfaktor", {204, 113, 56, 10}, "@s7", "Positiv|Negativ", ui::Bind(FAM1.Rhesusfaktor)),
      Prompt("Steuer Nr:", {10, 126, 76, 10}),
      Entry("?FAM1:SteuerNr", {90, 126, 96, 10}, "@s20", ui::Bind(FAM1.SteuerNr), "SteuerNr (Finanzamt)"),
      Prompt("Finanzamt:", {10, 139, 76, 10}),
      Entry("?FAM1:Finanzamt", {90, 139, 96, 10}, "@s20", ui::Bind(FAM1.Finanzamt)),
      Prompt("Bank:", {10, 152, 76, 10}),
      Entry("?FAM1:Bank", {90, 152, 130, 10}, "@s30", ui::Bind(FAM1.Bank)),
      Prompt("BLZ:", {10, 165, 76, 10}),
      Entry("?FAM1:BLZ", {90, 165, 50, 10}, kBankCode, ui::Bind(FAM1.BLZ)),
      Prompt("KTO:", {150, 165, 24, 10}),
      Entry("?FAM1:KTO", {176, 165, 60, 10}, "@s10", ui::Bind(FAM1.KTO), "Konto"),
  };
}

// Holds a reference to the field and not its value, so ui::Bind gets the field in FAM1 itself.
struct Disease {
  const char* use;
  const char* caption;
  std::uint8_t& had;
};

// Three control names come first, then the three fields they show, in the same order. The entries
// are filled by position: swapped fields would not compile, since their types differ, but swapped
// names would, and would attach a name to the wrong field.
struct Vaccination {
  const char* flag;
  const char* tip;
  const char* date;
  const char* doctor;
  std::uint8_t& vaccinated;
  std::int32_t& on;
  text::Str<20>& by;
};

// A vaccination row: the box without text, the date and the doctor.
void VaccinationRow(std::vector<ui::ControlDef>& c, const Vaccination& v, int y) {
  // The columns start at 112, 136 and 196 for box, date and doctor. DiseasesTab places its
  // headings "Am:" and "Arzt" at the same 136 and 196, so a column and its heading move together.
  c.push_back({.type = ControlType::Check, .use = v.flag, .at = {112, y, 12, 10}, .tip = v.tip,
               .bound = ui::Bind(v.vaccinated)});
  c.push_back(Entry(v.date, {136, y, 54, 10}, kDate, ui::Bind(v.on)));
  c.push_back(Entry(v.doctor, {196, y, 96, 10}, "@s20", ui::Bind(v.by)));
}

std::vector<ui::ControlDef> DiseasesTab() {
  // In the order of the screen's lines, which is the order Tab walks them.
  const std::array<Disease, 7> diseases = {{{"?FAM1:Diphterie", "Diphterie", FAM1.Diphterie},
                                            {"?FAM1:Mumps", "Mumps", FAM1.Mumps},
                                            {"?FAM1:Windpocken", "Windpocken", FAM1.Windpocken},
                                            {"?FAM1:Keuchhusten", "Keuchhusten", FAM1.Keuchhusten},
                                            {"?FAM1:Röteln", "Röteln", FAM1.Röteln},
                                            {"?FAM1:Masern", "Masern", FAM1.Masern},
                                            {"?FAM1:Scharlach", "Scharlach", FAM1.Scharlach}}};
  // Same sequence as the diseases above, because both loops turn the index into a line: Röteln has
  // index 4 in each array and lands at 50 + 4 * 14 = 106 on both sides. Scharlach, at index 6, has
  // no vaccination row, so it must stay behind the six that do.
  const std::array<Vaccination, 6> rows = {{
      {"?FAM1:ImpfungDiphterie", "Geimpft gegen Diphterie", "?FAM1:DiphterieAm", "?FAM1:ArztDiphterie",
       FAM1.ImpfungDiphterie, FAM1.DiphterieAm, FAM1.ArztDiphterie},
      {"?FAM1:ImpfungMumps", "Geimpft gegen Mumps", "?FAM1:MumpsAm", "?FAM1:ArztMumps", FAM1.ImpfungMumps,
       FAM1.MumpsAm, FAM1.ArztMumps},
      {"?FAM1:ImpfungWindpocken", "Geimpft gegen Windpocken", "?FAM1:WindpockenAm", "?FAM1:ArztWindpocken",
       FAM1.ImpfungWindpocken, FAM1.WindpockenAm, FAM1.ArztWindpocken},
      {"?FAM1:ImpfungKeuchhusten", "Geimpft gegen Keuchusten", "?FAM1:KeuchhustenAm", "?FAM1:ArztKeuchusten",
       FAM1.ImpfungKeuchhusten, FAM1.KeuchhustenAm, FAM1.ArztKeuchusten},
      {"?FAM1:ImpfungRöteln", "Geimpft gegen Röteln", "?FAM1:RötelnAm", "?FAM1:ArztRöteln", FAM1.ImpfungRöteln,
       FAM1.RötelnAm, FAM1.ArztRöteln},
      {"?FAM1:ImpfungMasern", "Geimpft gegen Masern", "?FAM1:MasernAm:", "?FAM1:ArztMasern", FAM1.ImpfungMasern,
       FAM1.MasernAm, FAM1.ArztMasern},
  }};
  // Line(7) is 148, which makes the group 114 high. From y 38 it reaches 152 and encloses the last
  // box, which ends at 144. Another disease would need Line(8) here.
  std::vector<ui::ControlDef> c = {
      {.type = ControlType::Group, .caption = "Krankheiten", .at = {8, 38, 90, Line(7) - 34}}};
  for (std::size_t i = 0; i < diseases.size(); ++i)
    c.push_back({.type = ControlType::Check, .use = diseases[i].use, .caption = diseases[i].caption,
                 .at = {14, Line(static_cast<int>(i)), 80, 10}, .bound = ui::Bind(diseases[i].had)});
  std::vector<ui::ControlDef> vaccinations = {
      {.type = ControlType::String, .caption = "Geimpft", .at = {104, 38, 30, 10}},
      {.type = ControlType::String, .caption = "Am:", .at = {136, 38, 30, 10}},
      {.type = ControlType::String, .caption = "Arzt", .at = {196, 38, 30, 10}}};
  for (std::size_t i = 0; i < rows.size(); ++i) VaccinationRow(vaccinations, rows[i], Line(static_cast<int>(i)));
  // This second inner tab alternates headings and rows: tetanus has its heading at 38 and its row
  // at Line(0), polio takes Line(1) and Line(2), and the free text follows at Line(4), that is
  // 106. It can reuse the positions of the first inner tab because the two are separate pages of
  // one sheet.
  std::vector<ui::ControlDef> further = {{.type = ControlType::String, .caption = "Wundstarrkrampf", .at = {104, 38, 100, 10}}};
  VaccinationRow(further, {"?FAM1:ImpfungWundstarrkrampf", "Geimpft gegen Wundstarrkrampf", "?FAM1:WundstarrkrampfAm",
                           "?FAM1:ArztWundstarrkrampf", FAM1.ImpfungWundstarrkrampf, FAM1.WundstarrkrampfAm,
                           FAM1.ArztWundstarrkrampf},
                 Line(0));
  further.push_back({.type = ControlType::String, .caption = "Polio/Schluckimpfung", .at = {104, Line(1), 100, 10}});
  VaccinationRow(further, {"?FAM1:ImpfungPolio", "Geimpft gegen Polio/Kinderlähmung", "?FAM1:PolioAm", "?FAM1:ArztPolio",
                           FAM1.ImpfungPolio, FAM1.PolioAm, FAM1.ArztPolio},
                 Line(2));
  further.push_back({.type = ControlType::String, .caption = "Sonstige Impfungen", .at = {104, Line(3), 100, 10}});
  further.push_back({.type = ControlType::Text, .use = "?FAM1:WeitereImpfungen", .at = {104, Line(4), 196, 70},
                     .tip = "Weitere Impfungen", .bound = ui::Bind(FAM1.WeitereImpfungen, kFurtherChars)});
  // A sheet inside a tab puts the vaccination controls two levels below the top of this vector.
  // HistoryFields therefore has to descend into children. The vectors are copied into the braces,
  // so they must be complete by now.
  c.push_back({.type = ControlType::Sheet,
               .use = "?Sheet2",
               .at = {102, 22, 204, 14},
               .value = 1,
               .children = {{.type = ControlType::Tab, .use = "?Tab5", .caption = "Impfungen", .children = vaccinations},
                            {.type = ControlType::Tab, .use = "?Tab6", .caption = "Weitere Impfungen",
                             .children = further}}});
  return c;
}

ui::WindowDef Window() {
  // The notes controls are written directly into this definition and not into a function of their
  // own, which is why HistoryFields has to name them separately. Trash is left at its default,
  // unlike on the family form, and Spec supplies the matching delete title and remove routine.
  return FormWindow(
      {.label = "UPDATEFAMILIENMITGLIEDER$QUICKWINDOW",
       .caption = "Familienmitglied",
       .width = 320,
       .height = 212,
       .tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein", .children = GeneralTab()},
                {.type = ControlType::Tab,
                 .use = "?Tab:3",
                 .caption = "Notizen",
                 .children = {{.type = ControlType::Image, .use = "?Image1", .at = {10, 22, 16, 16}, .icon = "MEMO.ICO"},
                              {.type = ControlType::Text, .use = "?FAM1:Notizen", .at = {30, 22, 276, 60},
                               .bound = ui::Bind(FAM1.Notizen, kNotesChars)}}},
                {.type = ControlType::Tab, .use = "?Tab:4", .caption = "Kinderkrankheiten", .children = DiseasesTab()}}});
}

// Every field and both memos; the number is read-only and never restored.
std::vector<std::string> HistoryFields() {
  std::vector<std::string> uses;
  // The temporary list of both tabs lives until the loop ends, so the pointers gathered below stay
  // valid; the trees are not changed meanwhile.
  for (const std::vector<ui::ControlDef>& tab : {GeneralTab(), DiseasesTab()}) {
    std::vector<const ui::ControlDef*> open;
    for (const ui::ControlDef& c : tab) open.push_back(&c);
    // Walks the tree with a stack of its own instead of recursion. The last control pushed is
    // taken first, so names come out from the end of a tab towards its start: on the diseases tab
    // the inner sheet is opened before the disease boxes are reached.
    while (!open.empty()) {
      const ui::ControlDef* c = open.back();
      open.pop_back();
      // The name alone is not enough of a test, since ?Sheet2 and ?Tab5 have names too, though no
      // field is bound to them. Prompts and headings have no name and drop out as well.
      if (ui::IsField(c->type) && !c->use.empty()) uses.push_back(c->use);
      for (const ui::ControlDef& child : c->children) open.push_back(&child);
    }
  }
  // Neither of the walked functions builds this control, so it is added by hand; a field placed
  // directly in Window needs the same.
  uses.insert(uses.end(), {"?FAM1:Notizen"});
  return uses;
}

const FormSpec& Spec() {
  // Initialised on the first call only, including the walk in HistoryFields; later calls return
  // the same object. The first field is the name, as the member number before it cannot be edited.
  // The numbering's key and field belong together and must be changed as a pair.
  static const FormSpec spec{
      .procedure = "UpdateFamilienMitglieder",
      .file = &db::FamilienMitglieder,
      .files = {&db::FamilienMitglieder},
      .window = Window,
      .insertTitle = "Daten erfassen (Familienmitglied)",
      .changeTitle = "Daten bearbeiten (Familienmitglied)",
      .deleteTitle = "Daten löschen ? (Familienmitglied)",
      .titleSuffix = false,
      .numbering = AutoNumbering{.key = "FAM1:KEYMITGLIEDNR", .field = "FAM1:MitgliedNr"},
      .uniqueKeyLabel = "MitgliedNr",
      .firstField = "?FAM1:Name",
      .historyFields = HistoryFields(),
      .snapshot = IntegritySnapshotFamilienMitglieder,
      .update = IntegrityUpdateFamilienMitglieder,
      .remove = IntegrityDeleteFamilienMitglieder,
  };
  return spec;
}

const runtime::ProcedureRegistration registration{"UpdateFamilienMitglieder", UpdateFamilienMitglieder};

}  // namespace

// RunForm is enough here because no step of the form is overridden; the family form needs a class
// of its own for that.
void UpdateFamilienMitglieder() { RunForm(Spec()); }

}  // namespace lrd
