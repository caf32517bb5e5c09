// The monthly cash statement: income, then expense, each by category in date order, with
// a sub-total per category and a total per type, summed exactly.
#include "household/cashbook/kassenbuchreport.h"

#include <cstdint>
#include <string>

#include "core/report/report_bands.h"
#include "core/report/report_handover.h"
#include "core/report/report_settings.h"
#include "core/store/cash_files.h"
#include "household/cashbook/cash_months.h"
#include "platform/runtime/procedures.h"
#include "platform/store/binding.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"

namespace lrd {
namespace {

using report::Align;
using report::BandDef;
using report::ControlDef;
using report::Font;
using report::ItemKind;

constexpr int kBookingsExpected = 30;  // a fixed estimate: the month is not counted first
// A sum is not limited to a booking's ten positions: a wider one widens, never cut.
constexpr const char* kSumPicture = "@n-20.2";

const Font kBold{.name = "Arial", .size = 10, .bold = true};

// The statement's own values, set on the report's thread.
struct Statement {
  // Bound by address as lCurrMonth for the record filter.
  std::uint8_t month = 0;
  // Today's date, printed in the heading and used for the year in the title.
  std::int32_t date = 0;
  std::string title;
  // Set from KAS.Typ before each detail line: 2 reads "Ausgaben", every other value "Einnahmen".
  // The type's header and footer both print it.
  std::string typeText;
};

ControlDef Text(const char* text, int x, int y, int width) { return {.at = {x, y, width, 167}, .text = text}; }

// Amounts and sums share one left edge and width, so they line up on the right under the "Betrag"
// heading. With sum set, the field is added up over the group whose footer holds it instead of
// being printed as it stands.
ControlDef Amount(std::shared_ptr<ui::Binding> bound, const char* picture, int y, bool sum) {
  return {.at = {4600, y, 1300, 167}, .bound = std::move(bound), .picture = picture, .align = Align::Right,
          .sum = sum};
}

// The bands are bound to the fields of s and KAS and not to copies, so s must stay alive while the
// report runs; the caller keeps it on its stack for that time.
report::ReportDef StatementReport(Statement& s) {
  BandDef header{.at = {1000, 1000, 6000, 800},
                 .controls = DatedTitle("Kassenbuch Stand :", 1300, ui::Bind(s.date), ui::Bind(s.title), 6000)};
  for (ControlDef c : {Text("Eintrag Nr.", 52, 546, 1100), Text("Datum", 1250, 546, 1000),
                       Text("Bemerkung", 2400, 546, 2000),
                       ControlDef{.at = {4600, 546, 1300, 167}, .text = "Betrag", .align = Align::Right}})
    header.controls.push_back(std::move(c));

  BandDef typeHeader{.at = {0, 0, 6000, 300},
                     .controls = {{.at = {0, 80, 3000, 190}, .bound = ui::Bind(s.typeText), .picture = "@s20",
                                   .font = kBold}}};
  BandDef categoryHeader{.at = {0, 0, 6000, 250},
                         .controls = {{.at = {300, 60, 3000, 167}, .bound = ui::Bind(KAS.Kategorie),
                                       .picture = "@s20", .font = kBold}}};
  BandDef detail{.at = {0, 0, 6000, 230},
                 .font = Font{.name = "Arial", .size = 8},
                 .controls = {{.kind = ItemKind::Box, .at = {0, 0, 6000, 230}},
                              {.at = {52, 31, 1100, 167}, .bound = ui::Bind(KAS.KASSENR), .picture = "@n-13"},
                              {.at = {1250, 31, 1000, 167}, .bound = ui::Bind(KAS.Datum), .picture = "@D06."},
                              {.at = {2400, 31, 2000, 167}, .bound = ui::Bind(KAS.Kurztext), .picture = "@s20"},
                              Amount(ui::Bind(KAS.Betrag), "@n-10.2", 31, false)}};
  // This footer and the type footer sum the same field and differ only in their group. Categories
  // of 20.00 and 30.50 under one type print as two sub-totals, then 50.50 as the type's sum.
  BandDef categoryFooter{.at = {0, 0, 6000, 280},
                         .controls = {Text("Zwischensumme :", 2400, 50, 1600),
                                      Amount(ui::Bind(KAS.Betrag), kSumPicture, 50, true)}};
  BandDef typeFooter{.at = {0, 0, 6000, 400},
                     .font = kBold,
                     .controls = {{.kind = ItemKind::Box, .at = {0, 50, 6000, 280}},
                                  Text("Summe:", 52, 100, 800),
                                  {.at = {900, 100, 2000, 167}, .bound = ui::Bind(s.typeText), .picture = "@s20"},
                                  Amount(ui::Bind(KAS.Betrag), kSumPicture, 100, true)}};

  report::ReportDef def = ListReport("Kassenbuch-Report", 1896, std::move(header), std::move(detail), "pSeite  <<#p");
  // The outer group comes first, then the inner one. Bookings have to arrive sorted by type and
  // then category, otherwise a group would close and open again with partial sums; the key set in
  // KASSENBUCHREPORT provides that order.
  def.groups = {{.on = ui::Bind(KAS.Typ), .header = std::move(typeHeader), .footer = std::move(typeFooter)},
                {.on = ui::Bind(KAS.Kategorie), .header = std::move(categoryHeader), .footer = std::move(categoryFooter)}};
  return def;
}

}  // namespace

void KASSENBUCHREPORT() {
  // Takes the month into a local at once, so a later change of ReportCashMonth does not reach this
  // run.
  Statement s{.month = ReportCashMonth, .date = text::Today(), .title = {}, .typeText = {}};
  // A month the cash book cannot hand over prints nothing.
  if (s.month < 1 || s.month > 12) return;
  // Month 3 in the year 2024 gives "Kassenbuchabrechnung März/2024".
  s.title = std::string("Kassenbuchabrechnung ") + kCashMonthNames[s.month - 1] + "/" +
            std::to_string(text::Year(s.date));
  // Declared after s and therefore destroyed before it, so the scope that holds the bound name
  // ends while s.month still exists.
  store::BindingScope names;
  names.Bind("lCurrMonth", &s.month);
  RunReport({.procedure = "KASSENBUCHREPORT",
             .file = &db::Kasse,
             .fileLabel = "Kasse",
             .files = {&db::Kasse},
             .batchSize = 25,
             .progress = ProgressMeasure::FixedBase,
             .fixedBase = kBookingsExpected,
             .viewerTitle = "Vorschau Kassenbuch-Report",
             .definition = [&s] { return StatementReport(s); },
             .select =
                 [](store::View& v) {
                   // The key has to suit the groups in StatementReport; change them together.
                   v.SetOrder(db::Kasse.key("KAS:KEYKATEGORIEDATUM"));
                   // The month comes from the stored field but the year from the booking's date,
                   // so month 3 selects the March bookings dated in the current year.
                   v.SetFilter("KAS:Monat = lCurrMonth AND YEAR(KAS:Datum) = YEAR(TODAY())");
                 },
             .beforeDetail = [&s] { s.typeText = KAS.Typ == 2 ? "Ausgaben" : "Einnahmen"; }});
}

namespace {
// The cash book looks for exactly this name before it enables its report button.
const runtime::ProcedureRegistration registration{"KASSENBUCHREPORT", KASSENBUCHREPORT};
}  // namespace
}  // namespace lrd
