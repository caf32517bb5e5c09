/*
 * Holds the cash book's record layouts, whose current values live in one buffer per thread and
 * reach the store through the two declarations.
 */
#pragma once
// The cash book's bookings and their categories.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd {

struct KasseRecord {
  std::int32_t KASSENR = 0;
  std::int32_t Datum = 0;
  // KEYMONAT reads Jahr and Monat as stored, so whoever changes Datum must set both too.
  std::uint8_t Monat = 0;
  std::int32_t Jahr = 0;
  text::Dec<7, 2> Betrag;
  std::uint8_t Typ = 0;  // 1 income, 2 expense
  text::Str<20> Kategorie;
  text::Str<20> Kurztext;
  std::string Notizen;  // MEMO(100)
};

struct KassenKategorieRecord {
  std::uint8_t Typ = 0;
  text::Str<20> Kategorie;
};

extern thread_local KasseRecord KAS;
extern thread_local KassenKategorieRecord KAS1;

namespace db {
extern const store::Declaration Kasse;
extern const store::Declaration KassenKategorie;
}  // namespace db

}  // namespace lrd
