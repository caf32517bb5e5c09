#include "household/calendar/year_rollover.h"

#include <string>
#include <vector>

#include "core/store/appointment_files.h"
#include "household/calendar/appointment_rows.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/store/transaction_guard.h"
#include "platform/text/day.h"
#include "platform/ui/feedback.h"
#include "platform/ui/message_box.h"

namespace lrd {
namespace {

constexpr int kTimeoutSeconds = 1;
const store::Declaration* const kFiles[] = {&db::Ereignisse};

const store::KeyDef& FixedDates() { return *db::Ereignisse.key("ERE:KEYFIXDATUM"); }

// The same day and month a year later; a day past the month's end carries on.
text::Day NextYear(text::Day d) { return text::MakeDate(text::Month(d), text::DayOfMonth(d), text::Year(d) + 1); }

// The fixed-date events in their key's order, by position; false on a read error.
bool ReadFixedDates(std::vector<std::string>* positions) {
  if (!store::SetOrder(db::Ereignisse, FixedDates())) return false;
  while (store::Next(db::Ereignisse)) positions->push_back(store::Position(db::Ereignisse));
  return store::ErrorCode() == store::kEndOfFile;
}

// Whether the event's two dates stay inside the calendar a year on.
bool MovesInRange() {
  const text::Day to = ERE.DatumBis ? ERE.DatumBis : ERE.Datum;
  return NextYear(ERE.Datum) != 0 && NextYear(to) != 0;
}

void MoveOneYear() {
  const text::Day from = ERE.Datum;
  const text::Day to = ERE.DatumBis ? ERE.DatumBis : from;
  ERE.Datum = NextYear(from);
  ERE.DatumBis = NextYear(to);
  DeriveEventFields(ERE);
}

enum class Outcome { Moved, NoFixedDates, OutOfRange, Failed };

// The run itself; its transaction is over (committed or rolled back) when it returns,
// so no message waits with the store held.
Outcome Roll(ui::Window& window, int progress) {
  std::vector<std::string> events;
  if (!ReadFixedDates(&events)) return Outcome::Failed;
  if (events.empty()) return Outcome::NoFixedDates;
  store::TransactionGuard transaction(kTimeoutSeconds, kFiles);
  if (!transaction.Framed()) return Outcome::Failed;
  // Inside the transaction the events read are the ones moved: each is checked before
  // the first is written.
  events.clear();
  if (!ReadFixedDates(&events)) return Outcome::Failed;
  for (const std::string& position : events) {
    if (!store::Reget(db::Ereignisse, position)) return Outcome::Failed;
    if (!MovesInRange()) return Outcome::OutOfRange;
  }
  ui::Control& bar = window[progress];
  bar.low = 0;
  bar.high = static_cast<double>(events.size());
  bar.value = 0;
  for (const std::string& position : events) {
    if (!store::Reget(db::Ereignisse, position)) return Outcome::Failed;
    MoveOneYear();
    if (!store::Put(db::Ereignisse)) return Outcome::Failed;
    ++bar.value;
    window.Mirror();
  }
  return transaction.Commit() ? Outcome::Moved : Outcome::Failed;
}

}  // namespace

bool YearRollover(ui::Window& window, int progress) {
  const Outcome outcome = Roll(window, progress);
  switch (outcome) {
    case Outcome::Moved: return true;
    case Outcome::NoFixedDates: ui::Message("Jahreswechsel", "Keine FixDaten gefunden !"); return true;
    case Outcome::OutOfRange:
    case Outcome::Failed: break;
  }
  ui::Beep();
  ui::Message("Transaktionsfehler", "Jahreswechsel nicht durchgeführt");
  return outcome == Outcome::OutOfRange;
}

}  // namespace lrd
