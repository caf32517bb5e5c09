#pragma once
// The address book's tables: addresses (declared twice over one table), their
// categories, their further numbers and the address buffer.
#include <cstdint>
#include <string>

#include "platform/store/declaration.h"
#include "platform/text/str.h"

namespace lrd {

inline constexpr int kAdressenNotizenChars = 400;

struct AdressenRecord {
  std::int32_t AdressNr = 0;
  text::Str<20> Kategorie;
  text::Str<5> Anrede;
  text::Str<20> Name;
  text::Str<20> Vorname;
  text::Str<30> Firma;
  text::Str<50> BRIEFANREDE;
  text::Str<20> Tel;
  text::Str<30> Strasse;
  text::Str<5> PLZ;
  text::Str<30> Ort;
  text::Str<20> Fax;
  std::int32_t GEBURTSTAG = 0;
  std::string Notizen;  // MEMO(kAdressenNotizenChars)
};

struct AdressKategorieRecord {
  text::Str<20> Kategorie;
};

struct AdressRufnummernRecord {
  std::int32_t AdressNr = 0;
  std::uint8_t KommTyp = 0;
  text::Str<15> Bezeichnung;
  text::Str<30> Nummer;
};

struct AdressBufferRecord {
  std::int32_t SYSID = 0;
};

// The calling thread's record buffers.
extern thread_local AdressenRecord ADR;
extern thread_local AdressenRecord VER1;
extern thread_local AdressKategorieRecord ADR1;
extern thread_local AdressRufnummernRecord ADR2;
extern thread_local AdressBufferRecord ADR3;

namespace db {
extern const store::Declaration Adressen;
extern const store::Declaration VerleihAdressen;  // a second current address over ADRESSEN
extern const store::Declaration AdressKategorie;
extern const store::Declaration AdressRufnummern;
extern const store::Declaration AdressBuffer;
}  // namespace db

}  // namespace lrd
