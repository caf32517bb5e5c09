// The appointment list: the appointments of the chosen period in date and time order,
// each with its contact person from the address book. Events and tasks are left out.
#include "household/calendar/terminreport.h"

#include <cstdint>
#include <string>

#include "core/datenames/date_names.h"
#include "core/datenames/set_date_language.h"
#include "core/report/report_bands.h"
#include "core/report/report_handover.h"
#include "core/report/report_settings.h"
#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "core/window/window_settings.h"
#include "platform/runtime/procedures.h"
#include "platform/store/binding.h"
#include "platform/store/file.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"

namespace lrd {
namespace {

using report::BandDef;
using report::ControlDef;
using report::Font;
using report::ItemKind;

// TERMINREPORT compares the period it receives with the first and last of these values, so a new
// period has to sit between them. Numbering starts at 1, which leaves 0 outside the range. Title
// and Filter treat whatever they have no case for as the year.
enum Period { kDay = 1, kWeek, kMonth, kYear };

// The period as the report took it at its start, and the texts it builds.
struct Listing {
  int period = 0;
  std::int32_t date = 0;
  std::uint8_t week = 0;
  std::uint8_t month = 0;
  std::int32_t year = 0;
  std::int32_t weekYear = 0;
  // The week's days lie within six days of the chosen date: with the week number they
  // are exactly that week, also where it reaches into another calendar year.
  std::int32_t weekFirst = 0;
  // For a chosen day numbered 1000 the bounds are 994 and 1006. These thirteen days also touch the
  // neighbouring weeks, which the week number then cuts off.
  std::int32_t weekLast = 0;
  std::int32_t today = 0;
  std::string title;
  // Refilled by ContactText before each detail line; the contact column is bound to it.
  std::string contact;
};

// Needs the date language set beforehand, because the weekday and month names come from it. The
// week heading takes weekYear instead of year, since a week can straddle New Year.
std::string Title(const Listing& l) {
  switch (l.period) {
    case kDay:
      return "Termine am " + std::string(text::TrimRight(WeekdayNameOfDate(l.date, 0))) + ", " +
             text::Format(static_cast<std::int64_t>(l.date), "@D6.");
    case kWeek:
      return "Termine der " + std::to_string(l.week) + " Kalenderwoche in " + std::to_string(l.weekYear);
    case kMonth:
      return "Termine des Monats " + std::string(text::TrimRight(MonthNameOfDate(l.date, 0))) + " in " +
             std::to_string(l.year);
    default: return "Termine des Jahres " + std::to_string(l.year);
  }
}

// The names beginning with l are resolved through the bindings TERMINREPORT sets up, so a name
// changed here must be changed there too. Each variant also demands status 1, which keeps other
// kinds of entry out of the list.
const char* Filter(int period) {
  switch (period) {
    case kDay: return "TER:Datum = lSelectedDate AND TER:Status = 1";
    case kWeek:
      // The week number alone would match the same week of other years, so the date bounds have to
      // stay beside it.
      return "TER:Woche = lSelectedWeek AND TER:Datum >= lWeekFirst AND TER:Datum <= lWeekLast AND TER:Status = 1";
    case kMonth: return "TER:Monat = lSelectedMonth AND TER:Jahr = lSelectedYear AND TER:Status = 1";
    default: return "TER:Jahr = lSelectedYear AND TER:Status = 1";
  }
}

// "A.Name" from the contact's address; "." when the appointment names none that exists.
std::string ContactText() {
  ADR.AdressNr = TER.MitWem;
  // Clearing after a failed read matters: otherwise the line could show a name left in the buffer
  // by an earlier appointment. With "Anna" and "Muster" the result is "A.Muster"; with an empty
  // first name it is ".Muster".
  if (!store::Get(db::Adressen, *db::Adressen.key("ADR:KEYADRESSNR"))) store::Clear(db::Adressen);
  return text::CutTo(text::TrimRight(ADR.Vorname), 1) + "." + std::string(text::TrimRight(ADR.Name));
}

ControlDef Heading(const char* text, int x) { return {.at = {x, 546, 1000, 167}, .text = text}; }

ControlDef Column(std::shared_ptr<ui::Binding> bound, const char* picture, int x, int width) {
  return {.at = {x, 31, width, 167}, .bound = std::move(bound), .picture = picture};
}

report::ReportDef AppointmentReport(Listing& l) {
  BandDef header{.at = {700, 1000, 6900, 800},
                 .controls = DatedTitle("Stand  :", 600, ui::Bind(l.today), ui::Bind(l.title), 6900)};
  // The x positions repeat those of the detail columns below, so a heading and its column must be
  // moved together. The loop takes each element by value because an initializer list hands out
  // constant elements, which could not be moved from.
  for (ControlDef c : {Heading("Datum", 52), Heading("Von", 950), Heading("Bis", 1500), Heading("Betreff", 2050),
                       Heading("Kontakt", 4100), Heading("Ort", 5650)})
    header.controls.push_back(std::move(c));
  // The last column ends at 5650 + 1200 = 6850, just inside the box of 6900. Widening a column
  // means shifting the ones to its right and their headings.
  BandDef detail{.at = {0, 0, 6900, 230},
                 .font = Font{.name = "Arial", .size = 8},
                 .controls = {{.kind = ItemKind::Box, .at = {0, 0, 6900, 230}},
                              Column(ui::Bind(TER.Datum), "@D6.", 52, 850),
                              Column(ui::Bind(TER.Von), "@T01", 950, 500),
                              Column(ui::Bind(TER.Bis), "@T01", 1500, 500),
                              Column(ui::Bind(TER.Betreff), "@s30", 2050, 2000),
                              Column(ui::Bind(l.contact), "@s32", 4100, 1500),
                              Column(ui::Bind(TER.Wo), "@s20", 5650, 1200)}};
  return ListReport("Termin-Report", 1896, std::move(header), std::move(detail), "pSeite<<#p");
}

}  // namespace

void TERMINREPORT() {
  // Only the low byte of the tab value counts: 0x0102 gives 2, the week. The hand-over values are
  // copied here once, so title, filter and date bounds all work from the same period.
  Listing l{.period = ReportTab & 0xFF,
            .date = ReportDate,
            .week = ReportWeek,
            .month = ReportMonth,
            .year = ReportYear,
            .weekYear = ReportWeekYear,
            .weekFirst = ReportDate - 6,
            .weekLast = ReportDate + 6,
            .today = text::Today(),
            .title = {},
            .contact = {}};
  // A period the appointment window does not offer prints nothing.
  if (l.period < kDay || l.period > kYear) return;
  // Has to precede Title, which fetches its names in this language.
  SetDateLanguage(kDateLanguage);
  l.title = Title(l);
  // Declared after the listing, so the scope is destroyed before the fields whose addresses it
  // holds. It must stay open until RunReport returns, as the filter refers to these names.
  store::BindingScope names;
  names.Bind("lSelectedDate", &l.date);
  names.Bind("lSelectedWeek", &l.week);
  names.Bind("lSelectedMonth", &l.month);
  names.Bind("lSelectedYear", &l.year);
  names.Bind("lWeekFirst", &l.weekFirst);
  names.Bind("lWeekLast", &l.weekLast);
  // The callbacks capture the listing by reference, and it is a local variable, so they may run
  // only while this call lasts.
  RunReport({.procedure = "TERMINREPORT",
             .file = &db::Termine,
             .fileLabel = "Termine",
             .files = {&db::Adressen, &db::Termine},
             .scanned = {&db::Termine, &db::Adressen},
             .batchSize = 25,
             .progress = ProgressMeasure::Records,
             .viewerTitle = "Vorschau Termin-Report",
             .definition = [&l] { return AppointmentReport(l); },
             .select =
                 [&l](store::View& v) {
                   // The key gives the order of the lines, while the filter restricts them to the
                   // period; neither replaces the other.
                   v.SetOrder(db::Termine.key("TER:KEYTERMIN"));
                   v.SetFilter(Filter(l.period));
                 },
             .beforeDetail = [&l] { l.contact = ContactText(); }});
}

namespace {
// Constructed during static initialisation, it pairs the procedure with the same name that is
// passed to RunReport.
const runtime::ProcedureRegistration registration{"TERMINREPORT", TERMINREPORT};
}  // namespace
}  // namespace lrd
