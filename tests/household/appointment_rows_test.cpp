// The calendar table's rows: one numbering over three kinds, the primed reserved row,
// the derived week, month and year fields, and the address relation over every kind.
#include "household/calendar/appointment_rows.h"

#include <gtest/gtest.h>

#include "core/datenames/date_names.h"
#include "core/form/auto_number.h"
#include "core/store/record_copy.h"
#include "core/integrity/integrity.h"
#include "core/store/address_files.h"
#include "core/store/use_counter.h"
#include "platform/store/file.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"

namespace lrd {
namespace {

using text::MakeDate;

// Three declarations cover the one table, with a buffer each: TER, ERE and AUF. A row added
// through one counts for the numbering of the others.
class AppointmentRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The week numbers expected below depend on the first weekday set here.
    SetFirstWeekday(1);
    text::SetTestClock(MakeDate(6, 3, 2025), 1);
    for (const store::Declaration* d : {&db::Termine, &db::Ereignisse, &db::Aufgaben}) UseFile(*d);
  }
  void TearDown() override {
    for (const store::Declaration* d : {&db::Termine, &db::Ereignisse, &db::Aufgaben}) ReleaseFile(*d);
    text::UseSystemClock();
  }
  // Reserves a row through the declaration as an insert form does, primed for its kind.
  std::int32_t Reserve(const store::Declaration& file, TermineRecord& buffer, std::uint8_t status) {
    store::Clear(file);
    // After Clear, which would wipe the primed values, and before TakeCopy, so the copy handed to
    // ReserveNumber carries them.
    PrimeRow(buffer, status);
    RecordCopy saved = TakeCopy(file);
    const AutoNumbering n = AppointmentNumbering(file.prefix());
    const Reservation r = ReserveNumber(file, *file.key(n.key), file.fieldIndex(n.field), saved);
    EXPECT_TRUE(r.reserved);
    return buffer.TerminNr;
  }
};

TEST_F(AppointmentRowsTest, AllKindsDrawFromOneNumberSequence) {
  EXPECT_EQ(Reserve(db::Aufgaben, AUF, kTaskStatus), 1) << "an empty table starts at 1, whatever the kind";
  EXPECT_EQ(Reserve(db::Termine, TER, kAppointmentStatus), 2);
  EXPECT_EQ(Reserve(db::Ereignisse, ERE, kEventStatus), 3);
  EXPECT_EQ(Reserve(db::Aufgaben, AUF, kTaskStatus), 4);

  // The reserved rows are event-kind rows with priority 1; only appointments get a date.
  TER.TerminNr = 2;
  ASSERT_TRUE(store::Get(db::Termine, *db::Termine.key("KEYTERMINNR")));
  // Reserved for an appointment, yet the row stays of the event kind until a save completes it
  // with its own status.
  EXPECT_EQ(TER.Status, kEventStatus);
  EXPECT_EQ(TER.Priorität, 1);
  EXPECT_EQ(TER.Datum, MakeDate(6, 3, 2025));
  AUF.TerminNr = 4;
  ASSERT_TRUE(store::Get(db::Aufgaben, *db::Aufgaben.key("KEYTERMINNR")));
  EXPECT_EQ(AUF.Datum, 0);
  EXPECT_EQ(AUF.Priorität, 1);
}

TEST_F(AppointmentRowsTest, AnEventAcrossTheYearEndCountsOnInWeeksAndMonths) {
  TermineRecord e;
  e.Datum = MakeDate(12, 30, 1997);
  e.DatumBis = MakeDate(1, 2, 1998);
  CompleteRow(e, kEventStatus);
  EXPECT_EQ(e.Status, kEventStatus);
  EXPECT_EQ(e.Woche, 53);
  EXPECT_EQ(e.WocheBis, 1);
  // The counter fits 53 for each year after 1996 plus the week: 1 * 53 + 53 = 106, then 2 * 53 + 1
  // = 107. The end thus comes after the start although week 1 is less than week 53.
  EXPECT_EQ(e.TWoche, 106);
  EXPECT_EQ(e.TWocheBis, 107);
  EXPECT_EQ(e.Monat, 12);
  EXPECT_EQ(e.MonatBis, 1);
  // The same with 12 months a year: 12 + 12 = 24 for December 1997, 24 + 1 = 25 for January 1998.
  EXPECT_EQ(e.TMonat, 24);
  EXPECT_EQ(e.TMonatBis, 25);
  EXPECT_EQ(e.Jahr, 1997);
  EXPECT_EQ(e.JahrBis, 1998);

  // One week on both sides of New Year has one counter.
  TermineRecord w;
  w.Datum = MakeDate(12, 28, 1998);
  w.DatumBis = MakeDate(1, 3, 1999);
  CompleteRow(w, kEventStatus);
  // Both dates lie in the week from Monday 28 December to Sunday 3 January, so the counter has to
  // use the year the week belongs to; with the calendar year 1999 the end would move on.
  EXPECT_EQ(w.TWoche, w.TWocheBis);
  EXPECT_EQ(w.JahrBis, 1999) << "the year stays the calendar year";
}

TEST_F(AppointmentRowsTest, AnEventWithoutEndTakesItsStartAndAnAppointmentNoCounters) {
  TermineRecord e;
  e.Datum = MakeDate(1, 1, 2021);
  CompleteRow(e, kEventStatus);
  EXPECT_EQ(e.DatumBis, e.Datum);
  EXPECT_EQ(e.WocheBis, e.Woche);
  EXPECT_EQ(e.TWocheBis, e.TWoche);
  // 24 years after 1996 times 53, plus 53, is 1325; counted under 2021 it would be 1378.
  EXPECT_EQ(e.TWoche, 1325) << "1 January 2021 lies in week 53 of 2020";
  EXPECT_EQ(e.MonatBis, e.Monat);
  EXPECT_EQ(e.TMonatBis, e.TMonat);
  EXPECT_EQ(e.JahrBis, e.Jahr);

  TermineRecord a;
  a.Datum = MakeDate(5, 5, 2025);
  CompleteRow(a, kAppointmentStatus);
  // A second date on the same record: the fields derived from 5 May must be replaced, giving week
  // 52 of 2022 beside month 1 and year 2023.
  a.Datum = MakeDate(1, 1, 2023);
  CompleteRow(a, kAppointmentStatus);
  EXPECT_EQ(a.Status, kAppointmentStatus);
  EXPECT_EQ(a.Woche, 52);
  EXPECT_EQ(a.Monat, 1);
  EXPECT_EQ(a.Jahr, 2023);
  EXPECT_EQ(a.TWoche, 0);
  EXPECT_EQ(a.TMonat, 0);
  EXPECT_EQ(a.DatumBis, 0);

  TermineRecord t;
  t.Datum = MakeDate(5, 5, 2025);
  CompleteRow(t, kTaskStatus);
  EXPECT_EQ(t.Status, kTaskStatus);
  // The task's date is set, but no week is derived from it.
  EXPECT_EQ(t.Woche, 0);
}

TEST_F(AppointmentRowsTest, EventsAndTasksSaveThroughTheirIntegrityRoutinesOnTheirOwn) {
  // A thread that has only the event declaration open still saves through it.
  ReleaseFile(db::Termine);
  ReleaseFile(db::Aufgaben);
  Reserve(db::Ereignisse, ERE, kEventStatus);
  // Taken while ERE still holds the reserved row, before the date changes.
  IntegritySnapshotEreignisse();
  ERE.Datum = MakeDate(4, 1, 2025);
  CompleteRow(ERE, kEventStatus);
  EXPECT_EQ(IntegrityUpdateEreignisse(1), 0);
  ERE.TerminNr = 1;
  ASSERT_TRUE(store::Get(db::Ereignisse, *db::Ereignisse.key("KEYTERMINNR")));
  EXPECT_EQ(ERE.DatumBis, MakeDate(4, 1, 2025));
  EXPECT_EQ(IntegrityDeleteEreignisse(), 0);
  EXPECT_FALSE(store::Get(db::Ereignisse, *db::Ereignisse.key("KEYTERMINNR")));
  // TearDown releases the three declarations, so the two released above are taken again.
  UseFile(db::Termine);
  UseFile(db::Aufgaben);
}

TEST_F(AppointmentRowsTest, DeletingAContactClearsItInEveryKind) {
  UseFile(db::Adressen);
  store::Clear(db::Adressen);
  ADR.AdressNr = 7;
  ADR.Name = "Meier";
  ASSERT_TRUE(store::Add(db::Adressen));
  for (std::uint8_t status : {kAppointmentStatus, kEventStatus, kTaskStatus}) {
    store::Clear(db::Termine);
    // Gives 10, 11 and 12 for event, appointment and task, the three rows written through one
    // declaration.
    TER.TerminNr = 10 + status;
    TER.MitWem = 7;
    TER.Status = status;
    ASSERT_TRUE(store::Add(db::Termine));
  }
  ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR")));
  IntegritySnapshotAdressen();
  EXPECT_EQ(IntegrityDeleteAdressen(), 0);
  for (int nr : {10, 11, 12}) {
    TER.TerminNr = nr;
    ASSERT_TRUE(store::Get(db::Termine, *db::Termine.key("KEYTERMINNR")));
    EXPECT_EQ(TER.MitWem, 0) << nr;
  }
  // TearDown does not release Adressen, so the test gives back what it took.
  ReleaseFile(db::Adressen);
}

}  // namespace
}  // namespace lrd
