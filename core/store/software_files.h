/*
 * Declares the software and category records, one instance of each per thread, and the store
 * declarations that describe them.
 */
#pragma once
// The software collection and its categories.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd {

struct SoftwareRecord {
  std::int32_t SoftwareNr = 0;
  text::Str<25> SerienNr;
  // Same width as SoftwareKategorieRecord::Kategorie, so a category name fits both; widening one
  // means widening the other and both recordBytes values.
  text::Str<20> Kategorie;
  text::Str<25> Bezeichnung;
  text::Str<7> Version;
  text::Str<20> Hersteller;
  std::int32_t VertriebNr = 0;  // the distributor's ADR:AdressNr
  text::Str<30> Vertrieb;
  text::Dec<7, 2> Preis;
  std::int32_t VerliehenAn = 0;
  std::int32_t VerliehenAm = 0;
  std::string Notizen;  // MEMO(500)
};

struct SoftwareKategorieRecord {
  text::Str<20> Kategorie;
};

extern thread_local SoftwareRecord SW;
extern thread_local SoftwareKategorieRecord SWKAT;

namespace db {
// Without this extern declaration the const definition would have internal linkage and other files
// could not link to it.
extern const store::Declaration Software;
extern const store::Declaration SoftwareKategorie;
}  // namespace db

}  // namespace lrd
