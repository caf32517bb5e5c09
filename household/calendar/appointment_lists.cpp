/*
 * Builds the settings of three browse lists as plain values, without opening a file or a window.
 * Column and Order fill in the parts, and Buttons then adds the alert keys and the button names
 * that belong to the list's suffix. The colour and icon hooks are stored as functions and read the
 * record buffers TER and AUF when they are called, so the row concerned must be in the buffer at
 * that moment. Period filters stay text over bound names, so one settings value serves whatever
 * date is selected.
 */
#include "household/calendar/appointment_lists.h"

#include <array>
#include <cstdint>

#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "household/calendar/update_aufgaben.h"
#include "household/calendar/update_ereigniss.h"
#include "household/calendar/update_termine.h"
#include "platform/text/clock.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using Colours = std::array<std::int32_t, 4>;

constexpr std::int32_t kPast = 0xC0C0C0;    // light grey
// Red is the low byte and blue the high one: 0x00FFFF has full red and green, which makes yellow.
// Read as red-green-blue it would be cyan, so keep this order when adding a colour.
constexpr std::int32_t kFuture = 0x00FFFF;  // yellow
constexpr std::int32_t kToday = 0xFFFF00;   // cyan

// The values are positions in the icons of AppointmentList, counted from 1: delete.ico, edit.ico,
// mark3.ico. Reordering either one without the other shows the wrong icon.
enum AppointmentIcon { kMissed = 1, kOpen = 2, kDone = 3 };

Colours DefaultColours() { return {-1, -1, -1, -1}; }

// Today as the row is read.
Colours DateColours() {
  // Read once, so that both comparisons below use the same day even when midnight passes between
  // them.
  const std::int32_t today = text::Today();
  return {0, TER.Datum < today ? kPast : TER.Datum > today ? kFuture : kToday, -1, -1};
}

// Done is tested first, so an appointment of last week with OK at 1 shows as done and not as
// missed. One dated today is still open, whatever its time.
int AppointmentIconOf() {
  if (TER.OK == 1) return kDone;
  return TER.Datum < text::Today() ? kMissed : kOpen;
}

ListColumnSetting Column(const char* field, const char* picture) {
  return {.field = field, .picture = picture, .colours = DefaultColours};
}

// The tab number ties an order to its period tab, counted from 1. TaskList passes 0, as it names
// no sheet.
SortOrderSetting Order(const char* key, const char* condition, const char* locatorField, int tab) {
  return {.key = key, .condition = condition, .locator = LocatorKind::FirstLetter, .locatorField = locatorField,
          .tab = tab};
}

// Double click and Ctrl+Enter change, Insert inserts, Delete deletes.
const std::set<int> kListKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter};

// The suffix has to match the one in the list's own control name: ":2" gives "?Insert:2" beside
// "?List:2", and an empty suffix gives plain "?Insert".
ListSettings Buttons(ListSettings s, const char* suffix) {
  const std::string sx = suffix;
  s.insertButton = "?Insert" + sx;
  s.changeButton = "?Change" + sx;
  s.deleteButton = "?Delete" + sx;
  s.alertKeys = kListKeys;
  s.focusListOnTabPick = false;
  return s;
}

}  // namespace

// Every condition tests Status = 1, because events and tasks lie in the same table. The week order
// also needs its date range: week 10 comes round each year, and only the dates near the selected
// one tell this year's from the others. TER:OK has no column, yet the subject's icon depends on
// it.
ListSettings AppointmentList() {
  ListColumnSetting date = Column("TER:Datum", "@D6.");
  date.colours = DateColours;
  ListColumnSetting subject = Column("TER:Betreff", "@s20");
  subject.icon = AppointmentIconOf;
  return Buttons({.file = &db::Termine,
                  .fileLabel = "Termine",
                  .columns = {date, Column("TER:Von", "@T01"), Column("TER:Bis", "@T01"),
                              Column("TER:AlarmZeit", "@T01"), Column("ADR:Name", "@s20"), subject,
                              Column("TER:Priorität", "@n3")},
                  .hiddenFields = {"TER:Status", "TER:Notizen", "TER:Woche", "TER:Monat", "TER:Jahr", "TER:OK",
                                   "TER:TERMINNR", "TER:TWOCHE", "TER:TMONAT", "ADR:AdressNr"},
                  .join = ListJoinSetting{.file = &db::Adressen, .key = "ADR:KEYADRESSNR", .link = "TER:MitWem"},
                  .icons = {"delete.ico", "edit.ico", "mark3.ico"},
                  .orders = {Order("TER:KEYTERMIN", "(TER:Datum = SelectedDate AND TER:Status = 1)", "TER:Datum", 1),
                             Order("TER:KEYWOCHE",
                                   "(TER:Woche = SelectedWeek AND TER:Datum >= WeekFromDate AND "
                                   "TER:Datum <= WeekToDate AND TER:Status = 1)",
                                   "TER:TWOCHE", 2),
                             Order("TER:KEYMONAT",
                                   "(TER:MONAT = SelectedMonth  AND TER:Jahr = SelectedYear AND TER:Status = 1)",
                                   "TER:TMONAT", 3),
                             Order("TER:KEYJAHR", "(TER:JAHR = SelectedYear AND TER:Status = 1)", "TER:Jahr", 4)},
                  .list = "?List",
                  .sheet = "?SheetTermine",
                  .form = UpdateTermine},
                 "");
}

// Each filter has two arms: one for events that span the period and one for events that start in
// it. With TWOCHE 105 and TWOCHEBIS 104 the span test fails for WF 105, but the start test still
// finds the event. Week and month compare the running counters that DeriveEventFields fills, not
// the calendar numbers, so an event from December into January keeps its start below its end.
ListSettings EventList() {
  return Buttons(
      {.file = &db::Ereignisse,
       .fileLabel = "Ereignisse",
       .columns = {Column("ERE:Datum", "@D6."), Column("ERE:DatumBis", "@D6."), Column("ERE:Betreff", "@s20")},
       .hiddenFields = {"ERE:Status", "ERE:WOCHE", "ERE:WOCHEBIS", "ERE:MONAT", "ERE:MONATBIS", "ERE:JAHR",
                        "ERE:JAHRBIS", "ERE:TMONAT", "ERE:TMONATBIS", "ERE:TWOCHE", "ERE:TWOCHEBIS", "ERE:Notizen",
                        "ERE:VON"},
       .orders = {Order("ERE:KEYDATUMVONBIS",
                        "((ERE:Datum = SelectedDate AND ERE:Status = 0) OR ( ERE:Datum <= SelectedDate AND "
                        "ERE:DatumBis >= SelectedDate AND ERE:Status = 0))",
                        "ERE:Datum", 1),
                  Order("ERE:KEYWOCHEVONBIS",
                        "((WF >= ERE:TWOCHE AND WF <= ERE:TWOCHEBIS AND ERE:Status = 0) OR (WF= ERE:TWOCHE AND "
                        "ERE:STATUS = 0))",
                        "ERE:Datum", 2),
                  Order("ERE:KEYMONATVONBIS",
                        "((MF >= ERE:TMONAT AND MF <= ERE:TMONATBIS AND ERE:Status = 0) OR (MF= ERE:TMONAT AND "
                        "ERE:STATUS = 0))",
                        "ERE:Datum", 3),
                  // Every year an event spans, and its start year when it ends before it starts.
                  Order("ERE:KEYJAHRVONBIS",
                        "((ERE:JAHR <= SelectedYear AND ERE:JAHRBIS >= SelectedYear AND ERE:Status = 0) OR "
                        "(ERE:JAHR = SelectedYear AND ERE:STATUS = 0))",
                        "ERE:Datum", 4)},
       .list = "?List:2",
       .sheet = "?SheetEreigniss",
       .form = UpdateEreigniss},
      ":2");
}

ListSettings TaskList() {
  // 1 picks the list's single icon and 0 none, so open tasks stay unmarked.
  ListColumnSetting subject{.field = "AUF:Betreff", .picture = "@s30", .icon = [] { return AUF.OK == 1 ? 1 : 0; }};
  return Buttons({.file = &db::Aufgaben,
                  .fileLabel = "Aufgaben",
                  .columns = {subject, {.field = "AUF:Priorität", .picture = "@n3"}},
                  .hiddenFields = {"AUF:Status", "AUF:Notizen", "AUF:OK"},
                  .icons = {"mark3.ico"},
                  .orders = {Order("AUF:KEYPRIORITÄT", "(AUF:Status = 2)", "AUF:Priorität", 0)},
                  .list = "?List:3",
                  .form = UpDateAufgaben},
                 ":3");
}

}  // namespace lrd
