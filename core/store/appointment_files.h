#pragma once
// The calendar's one table TERMIN, declared three times: appointments (Status 1),
// events (Status 0) and tasks (Status 2). Every declaration sees every row.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/str.h"

namespace lrd {

// Field names are stored in upper case (TER:TERMINNR); lookups by name ignore case, so
// "TER:Datum" and "TER:DATUM" name the same field.
struct TermineRecord {
  std::int32_t TerminNr = 0;
  std::int32_t Datum = 0;
  std::int32_t DatumBis = 0;
  std::int32_t Von = 0;
  std::int32_t Bis = 0;
  std::int32_t AlarmZeit = 0;
  std::int32_t Wer = 0;
  std::int32_t MitWem = 0;  // ADR:AdressNr of the contact
  text::Str<20> Wo;
  text::Str<30> Betreff;
  std::uint8_t OK = 0;
  std::uint8_t Priorität = 0;
  std::uint8_t Status = 0;
  std::uint8_t Woche = 0;
  std::uint8_t WocheBis = 0;
  std::int32_t TWoche = 0;
  std::int32_t TWocheBis = 0;
  std::uint8_t Monat = 0;
  std::uint8_t MonatBis = 0;
  std::int32_t TMonat = 0;
  std::int32_t TMonatBis = 0;
  std::int16_t Jahr = 0;
  std::int16_t JahrBis = 0;
  std::uint8_t FixDatum = 0;
  std::string Notizen;  // MEMO(200)
};

extern thread_local TermineRecord TER;
extern thread_local TermineRecord ERE;
extern thread_local TermineRecord AUF;

namespace db {
extern const store::Declaration Termine;
extern const store::Declaration Ereignisse;
extern const store::Declaration Aufgaben;
}  // namespace db

}  // namespace lrd
