/*
 * Turns entered dates into the fields the calendar's lists filter and sort by. A row passes
 * through PrimeRow when it is new and through CompleteRow before it is saved. The derived fields
 * are not kept in step by themselves, so any later change of a date needs another CompleteRow or
 * DeriveEventFields.
 */
#include "household/calendar/appointment_rows.h"

#include <string>

#include "core/datenames/date_calc.h"
#include "household/calendar/calendar_dates.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"

namespace lrd {
namespace {

std::uint8_t Week(std::int32_t date) { return WeekOfYear(date, 10); }
std::uint8_t MonthOf(std::int32_t date) { return static_cast<std::uint8_t>(text::Month(date)); }
std::int16_t YearOf(std::int32_t date) { return static_cast<std::int16_t>(text::Year(date)); }

}  // namespace

AutoNumbering AppointmentNumbering(std::string_view prefix) {
  const std::string p(prefix);
  return {.key = p + ":KEYTERMINNR", .field = p + ":TerminNr"};
}

void PrimeRow(TermineRecord& row, std::uint8_t status) {
  row.Priorität = 1;
  if (status == kAppointmentStatus) row.Datum = text::Today();
}

void CompleteRow(TermineRecord& row, std::uint8_t status) {
  row.Status = status;
  if (status == kAppointmentStatus) {
    row.Woche = Week(row.Datum);
    row.Monat = MonthOf(row.Datum);
    row.Jahr = YearOf(row.Datum);
  } else if (status == kEventStatus) {
    // This must come before the derivation, which reads DatumBis for all the end fields; a one-day
    // event thus gets equal start and end values.
    if (row.DatumBis == 0) row.DatumBis = row.Datum;
    DeriveEventFields(row);
  }
}

void DeriveEventFields(TermineRecord& row) {
  row.Woche = Week(row.Datum);
  row.WocheBis = Week(row.DatumBis);
  row.TWoche = WeekCounter(row.Datum);
  row.TWocheBis = WeekCounter(row.DatumBis);
  row.Monat = MonthOf(row.Datum);
  row.MonatBis = MonthOf(row.DatumBis);
  row.TMonat = MonthCounter(row.Datum);
  row.TMonatBis = MonthCounter(row.DatumBis);
  row.Jahr = YearOf(row.Datum);
  row.JahrBis = YearOf(row.DatumBis);
}

}  // namespace lrd
