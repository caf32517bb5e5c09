/*
 * Describes one calendar table to the store three times, each time with its own record buffer per
 * thread. AppointmentDeclaration holds the field and key lists once, and the three constants at
 * the end differ in label, prefix and buffer alone, so a changed field or key reaches all of them
 * together.
 */
#include "core/store/appointment_files.h"

namespace lrd {

thread_local TermineRecord TER;
thread_local TermineRecord ERE;
thread_local TermineRecord AUF;

namespace db {

namespace {

using store::D;
using store::Field;
using store::Key;
using R = TermineRecord;

// recordBytes is the sum of the field sizes without the memo: 32 for the eight leading numbers, 50
// for the two texts, 5 for OK to WocheBis, 8 for the TWoche pair, 2 for the months, 8 for the
// TMonat pair, 4 for the years and 1 for FixDatum give 110. Each key of several parts ends in
// STATUS, so a KEYTERMIN range over one day mixes the three kinds.
store::Declaration AppointmentDeclaration(std::string label, std::string prefix, R* (*buffer)()) {
  return {{.label = std::move(label), .prefix = std::move(prefix), .name = "LD\\!TERMIN.KDB", .recordBytes = 110},
          {Field("TERMINNR", &R::TerminNr), Field("DATUM", &R::Datum), Field("DATUMBIS", &R::DatumBis),
           Field("VON", &R::Von), Field("BIS", &R::Bis), Field("ALARMZEIT", &R::AlarmZeit), Field("WER", &R::Wer),
           Field("MITWEM", &R::MitWem), Field("WO", &R::Wo), Field("BETREFF", &R::Betreff), Field("OK", &R::OK),
           Field("PRIORITÄT", &R::Priorität), Field("STATUS", &R::Status), Field("WOCHE", &R::Woche),
           Field("WOCHEBIS", &R::WocheBis), Field("TWOCHE", &R::TWoche), Field("TWOCHEBIS", &R::TWocheBis),
           Field("MONAT", &R::Monat), Field("MONATBIS", &R::MonatBis), Field("TMONAT", &R::TMonat),
           Field("TMONATBIS", &R::TMonatBis), Field("JAHR", &R::Jahr), Field("JAHRBIS", &R::JahrBis),
           Field("FIXDATUM", &R::FixDatum), store::Memo("NOTIZEN", &R::Notizen, 200)},
          {Key("KEYTERMINNR", {"TERMINNR"}, store::P),
           Key("KEYTERMIN", {"DATUM", "VON", "STATUS"}, D),
           Key("KEYWOCHE", {"TWOCHE", "DATUM", "VON", "STATUS"}, D),
           Key("KEYMONAT", {"TMONAT", "DATUM", "VON", "STATUS"}, D),
           Key("KEYJAHR", {"JAHR", "DATUM", "VON", "STATUS"}, D),
           Key("KEYALARM", {"DATUM", "ALARMZEIT", "STATUS"}, D),
           Key("KEYDATUMVONBIS", {"DATUM", "DATUMBIS", "STATUS"}, D),
           Key("KEYWOCHEVONBIS", {"DATUM", "WOCHE", "WOCHEBIS", "STATUS"}, D),
           Key("KEYMONATVONBIS", {"DATUM", "MONAT", "MONATBIS", "STATUS"}, D),
           Key("KEYJAHRVONBIS", {"DATUM", "JAHR", "JAHRBIS", "STATUS"}, D),
           Key("KEYPRIORITÄT", {"PRIORITÄT"}, D),
           Key("KEYFIXDATUM", {"FIXDATUM"}, D),
           Key("KEYADRESSNR", {"MITWEM"}, D)},
          buffer};
}

}  // namespace

// The buffer is passed as a function because &TER names a different record in each thread.
const store::Declaration Termine = AppointmentDeclaration("Termine", "TER", [] { return &TER; });
const store::Declaration Ereignisse = AppointmentDeclaration("Ereignisse", "ERE", [] { return &ERE; });
const store::Declaration Aufgaben = AppointmentDeclaration("Aufgaben", "AUF", [] { return &AUF; });

}  // namespace db
}  // namespace lrd
