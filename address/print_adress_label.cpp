// Address labels: the whole address book on sheets of labels of a chosen format, one
// address per label, in the order of the address browse's sort tab.
#include <algorithm>
#include <string>

#include "address/address_report_order.h"
#include "address/address_reports.h"
#include "address/browse_label.h"
#include "core/messages/standard_message.h"
#include "core/report/report_handover.h"
#include "core/report/report_settings.h"
#include "core/store/address_files.h"
#include "core/store/label_files.h"
#include "core/window/window_procedure.h"
#include "platform/report/page.h"
#include "platform/runtime/procedures.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

using report::ControlDef;
using report::Font;

// The label's lines; the name line is wide enough for a full first name and surname.
thread_local std::string NameLine;
// The report binds to these two strings, so they must outlive the report definition; one copy per
// thread keeps the label runs of different threads apart.
thread_local std::string TownLine;

// Positions are in thousandths of an inch, as Thousandths() produces them.
constexpr int kLineTop = 42;
constexpr int kLeft = 83;

// Two decimals times 1000 is a whole number, so nothing is lost: 2.54 becomes 2540.
int Thousandths(const text::Dec<5, 2>& inches) { return static_cast<int>((inches.value() * 1000).ToInt()); }

// Page and label sizes here are starting values that ApplyFormat replaces. Three lines start at y
// 0 for the same reason; without that step they would print on top of each other.
report::ReportDef LabelReport() {
  const Font font{.name = "Courier New", .size = 10, .bold = true};
  return {.title = "Adressetiketten",
          .font = font,
          .printArea = {1000, 2000, 6000, 7000},
          .detail = {.at = {0, 0, 3635, 1521},
                     .controls = {{.at = {kLeft, kLineTop, 521, 198}, .bound = ui::Bind(ADR.Anrede), .picture = "@s5"},
                                  {.at = {kLeft, 0, 0, 0}, .bound = ui::Bind(NameLine), .picture = "@s41",
                                   .sizeToText = true},
                                  {.at = {kLeft, 0, 0, 0}, .bound = ui::Bind(ADR.Strasse), .picture = "@s30",
                                   .sizeToText = true},
                                  {.at = {kLeft, 0, 0, 0}, .bound = ui::Bind(TownLine), .picture = "@s40",
                                   .sizeToText = true}}}};
}

// The format's geometry: print area, label size and the lines' font size and tops.
void ApplyFormat(report::ReportDef& def) {
  // Reads the LAB buffer, so a format must have been chosen and accepted by FormatFits before.
  def.printArea = {Thousandths(LAB.LINKERRAND), Thousandths(LAB.OBERERRAND), Thousandths(LAB.SEITENBREITE),
                   Thousandths(LAB.SEITENHÖHE)};
  def.detail.at.width = Thousandths(LAB.LABELBREITE);
  def.detail.at.height = Thousandths(LAB.LABELHÖHE);
  int top = kLineTop;
  for (ControlDef& c : def.detail.controls) {
    c.font = Font{.name = def.font.name, .size = LAB.SchriftGrad, .bold = def.font.bold};
    c.at.y = top;
    // The line step is 16 thousandths of an inch per point. Font size 10 puts the four lines at
    // 42, 202, 362 and 522; 10 points are about 139 thousandths, which leaves a small gap.
    top += LAB.SchriftGrad * 16;
  }
}

// The widest print area the paper holds beside a margin, in inches cut to two places.
std::string AreaLimit(const text::Dec<5, 2>& margin, int paper) {
  const int room = std::max(0, paper - Thousandths(margin)) / 10;
  return std::to_string(room / 100) + "." + (room % 100 < 10 ? "0" : "") + std::to_string(room % 100);
}

// A format that cannot fill a sheet, or whose print area runs off the paper, is refused,
// naming the size and its allowed range.
bool FormatFits() {
  const auto range = [](const text::Dec<5, 2>& limit) { return "0.01 and " + limit.value().ToString(); };
  if (LAB.SEITENBREITE.value() <= 0) return ShowStandardMessage(10, "LAB:SEITENBREITE", "0.01 and 999.99"), false;
  if (LAB.SEITENHÖHE.value() <= 0) return ShowStandardMessage(10, "LAB:SEITENHÖHE", "0.01 and 999.99"), false;
  if (Thousandths(LAB.LINKERRAND) + Thousandths(LAB.SEITENBREITE) > report::kPageWidth)
    return ShowStandardMessage(10, "LAB:SEITENBREITE", "0.01 and " + AreaLimit(LAB.LINKERRAND, report::kPageWidth)), false;
  if (Thousandths(LAB.OBERERRAND) + Thousandths(LAB.SEITENHÖHE) > report::kPageHeight)
    return ShowStandardMessage(10, "LAB:SEITENHÖHE", "0.01 and " + AreaLimit(LAB.OBERERRAND, report::kPageHeight)), false;
  if (LAB.LABELBREITE.value() <= 0 || LAB.LABELBREITE.value() > LAB.SEITENBREITE.value())
    return ShowStandardMessage(10, "LAB:LABELBREITE", range(LAB.SEITENBREITE)), false;
  if (LAB.LABELHÖHE.value() <= 0 || LAB.LABELHÖHE.value() > LAB.SEITENHÖHE.value())
    return ShowStandardMessage(10, "LAB:LABELHÖHE", range(LAB.SEITENHÖHE)), false;
  return true;
}

bool ChooseFormat() {
  // Clearing the buffer keeps the format of an earlier run from passing FormatFits when nothing
  // new was chosen.
  LAB = {};
  // Request 4 opens the format list for selection, and an answer of 2 means cancelled, so the size
  // check and its messages are skipped.
  if (CallWindow(4, BrowseLabel) == 2) return false;
  return FormatFits();
}

// Only the first part is trimmed, so one blank separates the two, as in "12345 Musterstadt". The
// strings are bound to the report, so they must be rebuilt for each address before its label
// prints.
void BuildLines() {
  NameLine = std::string(text::TrimRight(ADR.Vorname.view())) + " " + std::string(ADR.Name.view());
  TownLine = std::string(text::TrimRight(ADR.PLZ.view())) + " " + std::string(ADR.Ort.view());
}

}  // namespace

void PRINTADRESSLABEL() {
  // Keeps the low byte, so 1 to 9 pass unchanged and -1 becomes 255, which AddressReportKey
  // answers with nullptr.
  const std::int32_t tab = ReportTab & 0xFF;
  // ChooseFormat fills LAB and ApplyFormat reads it, so prepare has to come before adjust. The
  // lambda holds its own copy of the tab.
  RunReport({.procedure = "PRINTADRESSLABEL",
             .file = &db::Adressen,
             .fileLabel = "Adressen",
             .files = {&db::Adressen, &db::Labels},
             .scanned = {&db::Adressen},
             .messageLine = "Etikettendruck wird vorbereitet",
             .viewerTitle = "Vorschau Adress-Etiketten",
             .definition = LabelReport,
             .prepare = ChooseFormat,
             .select = [tab](store::View& v) { v.SetOrder(AddressReportKey(tab)); },
             .adjust = ApplyFormat,
             .beforeDetail = BuildLines});
}

namespace {
// Must equal kLabelProcedure in the address window, which enables its label button by looking up
// this name.
const runtime::ProcedureRegistration registration{"PRINTADRESSLABEL", PRINTADRESSLABEL};
}  // namespace
}  // namespace lrd
