// The address list: three lines per address in four columns, in the order of the
// address browse's sort tab.
#include <string>

#include "address/address_report_order.h"
#include "address/address_reports.h"
#include "core/report/report_bands.h"
#include "core/report/report_handover.h"
#include "core/report/report_settings.h"
#include "core/store/address_files.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

using report::Align;
using report::BandDef;
using report::ControlDef;
using report::Font;
using report::ItemKind;

// Width 1396 keeps a caption inside its column of 1500: one starting at 52 ends at 1448, before
// the dividing line at 1500.
ControlDef Caption(const char* text, int x, int y) { return {.at = {x, y, 1396, 167}, .text = text}; }

// The binding points to a field of the ADR buffer, so the same control shows another address once
// the next record has been read. The default width equals that of the captions.
ControlDef Field(std::shared_ptr<ui::Binding> bound, const char* picture, int x, int y, int width = 1396) {
  return {.at = {x, y, width, 167}, .bound = std::move(bound), .picture = picture};
}

// Three upright lines, of width 0, split the band of 6000 into four columns of 1500. Header and
// detail share this function, so their lines meet at the same x positions.
std::vector<ControlDef> ColumnLines(int top, int height) {
  std::vector<ControlDef> lines;
  for (int x : {1500, 3000, 4500}) lines.push_back({.kind = ItemKind::Line, .at = {x, top, 0, height}});
  return lines;
}

report::ReportDef AddressReport() {
  // The title takes the upper part down to 240, and the grey box runs from 260 to 895, within the
  // band height of 896.
  BandDef header{.at = {1000, 1000, 6000, 896},
                 .controls = {{.at = {0, 21, 6000, 219}, .text = "Report der Adress-Tabelle",
                               .font = Font{.name = "Arial", .size = 10, .bold = true}, .align = Align::Centre},
                              {.kind = ItemKind::Box, .at = {0, 260, 6000, 635}, .fill = kHeadingGrey}}};
  // Same top and height as the grey box, so the lines divide the headings and leave the title
  // above them undivided.
  for (ControlDef& line : ColumnLines(260, 635)) header.controls.push_back(std::move(line));
  // The captions repeat the arrangement of the detail fields, for example Vorname, Name and Firma
  // from top to bottom in the third column. Moving a field in the detail band means moving its
  // caption here.
  for (ControlDef c : {Caption("Adress Nr", 52, 313), Caption("Kategorie", 31, 490), Caption("Strasse", 1531, 302),
                       Caption("PLZ", 1531, 490), Caption("Ort", 1531, 688), Caption("Vorname", 3063, 292),
                       Caption("Name", 3063, 458), Caption("Firma", 3063, 646), Caption("Tel", 4552, 323),
                       Caption("Fax", 4542, 500)})
    header.controls.push_back(std::move(c));

  // Three rows of height 167 fit into 635: the lowest field starts at 406 and ends at 573.
  BandDef detail{.at = {0, 0, 6000, 635},
                 .font = Font{.name = "Arial", .size = 8},
                 .controls = {Field(ui::Bind(ADR.AdressNr), "@n-13", 52, 52),
                              Field(ui::Bind(ADR.Kategorie), "@s20", 52, 219),
                              Field(ui::Bind(ADR.Strasse), "@s30", 1563, 52),
                              Field(ui::Bind(ADR.PLZ), "@s5", 1563, 219),
                              Field(ui::Bind(ADR.Ort), "@s30", 1563, 406),
                              Field(ui::Bind(ADR.Vorname), "@s20", 3052, 52),
                              Field(ui::Bind(ADR.Name), "@s20", 3052, 219),
                              Field(ui::Bind(ADR.Firma), "@s30", 3052, 385, 1406),
                              Field(ui::Bind(ADR.Tel), "@s20", 4542, 52),
                              Field(ui::Bind(ADR.Fax), "@s20", 4542, 219)}};
  for (ControlDef& line : ColumnLines(0, 635)) detail.controls.push_back(std::move(line));
  // Height 0 makes this a horizontal rule along the lower edge, from 52 to 5948, that separates
  // one address from the next.
  detail.controls.push_back({.kind = ItemKind::Line, .at = {52, 635, 5896, 0}});

  // 1896 is the header's top of 1000 plus its height of 896, so it has to change whenever either
  // of them does.
  return ListReport("Adress.Report", 1896, std::move(header), std::move(detail), "pPage <<<#p");
}

}  // namespace

void ADRESSREPORT() {
  // The tab as text, compared with "1" to "9": any other value keeps the store's order.
  const std::string tab = std::to_string(ReportTab);
  // The select step holds its own copy of the tab, so a later change of ReportTab does not affect
  // this run. The text "3" gives '3' - '0' = 3 and so ADR:KEYNAME; "12" and "-1" have two
  // characters and become 0, for which AddressReportKey returns nullptr.
  RunReport({.procedure = "ADRESSREPORT",
             .file = &db::Adressen,
             .fileLabel = "Adressen",
             .files = {&db::Adressen},
             .scanned = {&db::Adressen},
             .viewerTitle = "Vorschau  Adress.Report",
             .definition = AddressReport,
             .select = [tab](store::View& v) { v.SetOrder(AddressReportKey(tab.size() == 1 ? tab[0] - '0' : 0)); }});
}

namespace {
// The address window finds the report by this string and disables its print button when the lookup
// fails, so it must equal kReportProcedure there.
const runtime::ProcedureRegistration registration{"ADRESSREPORT", ADRESSREPORT};
}  // namespace
}  // namespace lrd
