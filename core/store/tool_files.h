/*
 * Declares the tool and category records, their per-thread instances and the store declarations
 * built on them.
 */
#pragma once
// The tools and machines collection and its categories.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"

namespace lrd {

struct WerkzeugeRecord {
  std::int32_t WerkzeugNr = 0;
  // Must stay as wide as WerkzeugKategorieRecord::Kategorie; the 30 also enters recordBytes of
  // both declarations.
  text::Str<30> Kategorie;
  text::Str<25> Bezeichnung;
  text::Str<20> Hersteller;
  std::int32_t Kaufdatum = 0;
  std::uint8_t Garantie = 0;  // months
  text::Dec<7, 2> Preis;
  std::int32_t VerliehenAn = 0;
  std::int32_t VerliehenAm = 0;
  // The limit of 400 is set in the Memo entry of the declaration, not by this type.
  std::string Notizen;  // MEMO(400)
};

struct WerkzeugKategorieRecord {
  text::Str<30> Kategorie;
};

extern thread_local WerkzeugeRecord WER;
extern thread_local WerkzeugKategorieRecord WEK;

namespace db {
extern const store::Declaration Werkzeuge;
extern const store::Declaration WerkzeugKategorie;
}  // namespace db

}  // namespace lrd
