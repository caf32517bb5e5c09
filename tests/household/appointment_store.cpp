/*
 * Puts addresses and calendar rows into the store for the window tests and reads them back as
 * text. StoreEntry fills a record, lets CompleteRow derive its fields and hands it to
 * StoreCalendarRow; StoredEntries turns the stored rows into lines to compare. The Elsewhere
 * functions open a file, find a record by number, write or delete it and close again, while a
 * window may still show the old state. They work through the global TER and ADR buffers and
 * overwrite what those held.
 */
#include "appointment_store.h"

#include "calendar_store.h"
#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "household/calendar/appointment_rows.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"

namespace lrd::testing {
namespace {

// Needs Termine open; on success TER holds the record that a following Put or Delete acts on.
bool GetEntry(int number) {
  TER.TerminNr = number;
  return store::Get(db::Termine, *db::Termine.key("TER:KEYTERMINNR"));
}

std::string Day(std::int32_t d) { return d ? text::Format(static_cast<std::int64_t>(d), "@D6.") : "-"; }

}  // namespace

void StoreContact(int number, const std::string& name) {
  OpenOrCreate(db::Adressen);
  store::Clear(db::Adressen);
  ADR.AdressNr = number;
  ADR.Name = name;
  store::Add(db::Adressen);
  store::Close(db::Adressen);
}

void StoreEntry(const Entry& e) {
  TermineRecord row;
  row.TerminNr = e.number;
  row.Datum = e.date;
  row.DatumBis = e.dateBis;
  row.Betreff = e.subject;
  row.Priorität = static_cast<std::uint8_t>(e.priority);
  row.OK = static_cast<std::uint8_t>(e.done);
  row.MitWem = e.contact;
  row.AlarmZeit = e.alarm;
  row.FixDatum = static_cast<std::uint8_t>(e.fixed);
  // Has to follow the dates, from which it derives: an event given no dateBis gets its start date
  // as its end.
  CompleteRow(row, static_cast<std::uint8_t>(e.status));
  StoreCalendarRow(row);
}

std::vector<std::string> StoredEntries() {
  std::vector<std::string> rows;
  for (const TermineRecord& r : StoredCalendarRows())
    rows.push_back(std::to_string(r.TerminNr) + "|" + std::to_string(r.Status) + "|" + Day(r.Datum) + "|" +
                   Day(r.DatumBis) + "|" + std::string(text::TrimRight(r.Betreff.str())) + "|" +
                   std::to_string(r.Priorität) + "|" + std::to_string(r.OK) + "|" + std::to_string(r.MitWem));
  return rows;
}

// A number that is not found changes nothing and reports nothing.
void ChangeSubjectElsewhere(int number, const std::string& subject) {
  store::Open(db::Termine);
  if (GetEntry(number)) {
    TER.Betreff = subject;
    store::Put(db::Termine);
  }
  store::Close(db::Termine);
}

void DeleteElsewhere(int number) {
  store::Open(db::Termine);
  if (GetEntry(number)) store::Delete(db::Termine);
  store::Close(db::Termine);
}

void RenameContactElsewhere(int number, const std::string& name) {
  store::Open(db::Adressen);
  ADR.AdressNr = number;
  if (store::Get(db::Adressen, *db::Adressen.key("ADR:KEYADRESSNR"))) {
    ADR.Name = name;
    store::Put(db::Adressen);
  }
  store::Close(db::Adressen);
}

}  // namespace lrd::testing
